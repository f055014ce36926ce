// How a page talks to the application, to its own site and to the learner.
"use strict";

const Brelo = (() => {
  const patience = 10000;
  // The web engine drops a page's navigations beyond 200 in ten seconds.
  const burst = { size: 190, span: 10500 };
  const markerTimes = [];

  const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

  // A marker is a navigation, and would abort the page's own load.
  const loaded = new Promise((resolve) => addEventListener("load", () => setTimeout(resolve)));

  // Sends a marker. The next one would cancel it, so `ask` is the way to send any but the last.
  async function tell(marker) {
    await loaded;
    if (markerTimes.length === burst.size) {
      const wait = markerTimes.shift() + burst.span - performance.now();
      if (wait > 0) await pause(wait);
    }
    markerTimes.push(performance.now());
    location.href = `/marker/${marker}`;
  }

  // Sends a marker, and gives the argument with which the application then calls the function `answer`.
  async function ask(marker, answer) {
    await tell(marker);
    return new Promise((resolve, reject) => {
      window[answer] = resolve;
      setTimeout(() => reject(new Error("Brelo does not answer. Open this page in the application.")), patience);
    });
  }

  // Calls an endpoint of the local API. The port is asked for each time, because it can move.
  async function call(endpoint, argument) {
    const port = await ask("getBreloApiPort", "setBreloApiPort");
    // The application finds the argument by its literal opening brace.
    const query = "{" + encodeURIComponent(JSON.stringify(argument).slice(1));
    await fetch(`http://127.0.0.1:${port}/${endpoint}?${query}`, { cache: "no-store" }).catch(() => {
      throw new Error("Brelo could not be reached. Please try again.");
    });
  }

  return { tell, ask, call };
})();

async function postToSite(path, form = {}) {
  const reply = await fetch(path, { method: "POST", body: JSON.stringify(form) }).catch(() => null);
  if (reply?.status === 401) throw new Error("Your login is no longer valid. Please log in again.");
  if (!reply?.ok) throw new Error("That did not work. Please try again.");
  return reply.json();
}

function showStatus(state, text) {
  const status = document.getElementById("status");
  status.dataset.state = state;
  status.textContent = text;
}

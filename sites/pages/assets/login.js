"use strict";

const form = document.getElementById("login");
const field = (id) => document.getElementById(id);

async function report(identity) {
  field("submit").disabled = true;
  showStatus("busy", "Logging in…");
  try {
    await Brelo.call("setCognitoInfo", { ...(await identity()), loginType: form.dataset.loginType });
    showStatus("done", "You are logged in.");
  } catch (error) {
    form.hidden = false;
    showStatus("failed", error.message);
  }
  field("submit").disabled = false;
}

form.addEventListener("submit", (event) => {
  event.preventDefault();
  // What the sync page remembers belongs to the shelf of an earlier login.
  localStorage.clear();
  report(() => postToSite("/api/login", { name: field("name").value, email: field("email").value }));
});

// The application steps back through the history after a download, which is no wish to log in again.
const revisited = performance.getEntriesByType("navigation")[0]?.type === "back_forward";
if ("resume" in form.dataset && !revisited) report(() => postToSite("/api/identity"));
else form.hidden = false;

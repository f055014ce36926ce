// Reports a test page's answers to the application, which scores them and shows the result.
"use strict";

const quiz = document.querySelector(".quiz");
const submit = document.getElementById("submit");
const problem = document.getElementById("problem");

// A chapter is served by the application itself, which finds the argument by its literal opening brace.
async function call(endpoint, argument) {
  const query = "{" + encodeURIComponent(JSON.stringify(argument).slice(1));
  const reply = await fetch(`/${endpoint}?${query}`, { cache: "no-store" });
  if (!reply.ok) throw new Error(`${endpoint} answered ${reply.status}`);
}

// Not a form's submit event: a reader's frame may forbid forms.
submit.addEventListener("click", async () => {
  const testID = quiz.dataset.test;
  const answer = Array.from(quiz.querySelectorAll("input:checked"), ({ name, value }) => ({ id: name, ans: value }));
  submit.disabled = problem.hidden = true;
  try {
    await call("testlog", { testID, answer });
    await call("showTestResults", { testID });
  } catch {
    problem.hidden = false;
  }
  submit.disabled = false;
});

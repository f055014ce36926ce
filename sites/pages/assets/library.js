"use strict";

for (const button of document.querySelectorAll("[data-book]")) {
  button.addEventListener("click", async () => {
    button.disabled = true;
    showStatus("", "");
    try {
      await Brelo.call("downloadbook", JSON.parse(button.dataset.book));
    } catch (error) {
      showStatus("failed", error.message);
    }
    button.disabled = false;
  });
}

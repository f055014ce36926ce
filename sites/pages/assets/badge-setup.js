"use strict";

async function setBadgeInfo(contentID, id, email, issuedOn, token) {
  showStatus("busy", "Sending…");
  try {
    const badge = await postToSite("/api/badges", { contentID, id, email, issuedOn, token });
    const picture = document.getElementById("picture");
    picture.src = badge.image;
    picture.classList.remove("faded");
    document.getElementById("heading").textContent = badge.name;
    showStatus("sent", "Well done! Close this page to see the badge in your collection.");
  } catch (error) {
    showStatus("failed", error.message);
  }
}

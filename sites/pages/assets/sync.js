// Collects the device's records, merges them with the store, and hands back what has changed.
"use strict";

async function deviceRecords() {
  const records = [];
  window.callBackGetSynDB2 = (record) => records.push(JSON.parse(decodeURIComponent(record)));
  await Brelo.ask("breloApiCallback/getSyncDB2", "getRequestToken");
  return records;
}

// The application unescapes a message twice, byte by byte, and looks for marker names in it. JSON escapes
// carry everything past that which is not plain ASCII, is a percent sign or could spell a marker.
function recordMarker(total, record) {
  const json = JSON.stringify(["record", total, record]).replace(
    /[^ -~]|[%']|(?<=relo)A(?=pi)/g,
    (unit) => "\\u" + unit.charCodeAt(0).toString(16).padStart(4, "0"),
  );
  return `setBreloApiSync?${encodeURIComponent(json)}`;
}

// The pull protocol: the application asks for each next message, and merges once it has `total` records.
async function handOver(records, total = records.length) {
  const markers = ["setBreloApiSync?initialize", ...records.map((record) => recordMarker(total, record))];
  // A record that completes the count gets no answer and needs no "finished", which could only cancel it.
  if (total === 0 || total !== records.length) markers.push("setBreloApiSync?finished");

  const last = markers.pop();
  for (const marker of markers) await Brelo.ask(marker, "updateLocalSyncItem");
  await Brelo.tell(last);
}

// A run that finishes short of its total is how the application learns of a failure.
const reportFailure = () => handOver([{}], 2);

async function synchronize(id, token) {
  showStatus("busy", "Exchanging your books…");
  try {
    const seenRevision = Number(localStorage.getItem(id));
    const merged = await postToSite("/api/records", { id, token, seenRevision, records: await deviceRecords() });
    await handOver(merged.records);
    localStorage.setItem(id, merged.revision);
    showStatus("done", "Your books are up to date.");
  } catch (error) {
    showStatus("failed", error.message);
    await reportFailure();
  }
}

let started = false;

function setCognitoTokenInfo(id, token) {
  if (!started) synchronize(decodeURIComponent(id), decodeURIComponent(token));
  started = true;
}

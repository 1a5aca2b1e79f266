// Connects the official SignalR client to a live hub the way the service's clients do
// (WebSockets only, no negotiation, the token from the access-token factory), prints
// "connected" once the handshake is done, then prints the first "changed" note as one JSON
// line and exits. Usage: node hub_client.js <hub address> <access token>
"use strict";

const signalR = require("@microsoft/signalr");

const [url, token] = process.argv.slice(2);
const waitLimitMs = 15000;

const connection = new signalR.HubConnectionBuilder()
  .withUrl(url, {
    skipNegotiation: true,
    transport: signalR.HttpTransportType.WebSockets,
    accessTokenFactory: () => token,
  })
  .configureLogging(signalR.LogLevel.None)
  .build();

const giveUp = setTimeout(() => {
  console.error("no change note came");
  process.exit(2);
}, waitLimitMs);

connection.on("changed", async (note) => {
  clearTimeout(giveUp);
  console.log(JSON.stringify(note));
  await connection.stop();
  process.exit(0);
});

connection
  .start()
  .then(() => console.log("connected"))
  .catch((error) => {
    console.error(String(error));
    process.exit(1);
  });

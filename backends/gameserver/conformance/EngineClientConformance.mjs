// Drives our game server with the open game-server engine's published
// JavaScript client, as a new user of that engine would: a client no one here
// wrote checks that the stand-in speaks the engine's HTTP API.
//
//   node EngineClientConformance.mjs <game_server executable> <folder with node_modules> <work folder>
//
// The client is installed (pinned) by EngineClientInstall.cmake. Prints one
// line per check and "N passed, N failed"; exits 1 when any check failed.
import { spawn } from "node:child_process";
import { mkdirSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

const [serverPath, modulesFolder, workFolder] = process.argv.slice(2);
if (!serverPath || !modulesFolder || !workFolder) {
  console.error("usage: node EngineClientConformance.mjs <game_server> <modules folder> <work folder>");
  process.exit(2);
}
const require = createRequire(path.join(path.resolve(modulesFolder), "index.js"));
const { Client, Session } = require("@heroiclabs/nakama-js");

let passed = 0;
let failed = 0;
function check(name, condition, detail = "") {
  if (condition) {
    passed++;
    console.log(`ok   ${name}`);
  } else {
    failed++;
    console.log(`FAIL ${name}${detail ? ": " + detail : ""}`);
  }
}

// The client throws the fetch Response of an error answer.
async function refusal(promise) {
  try {
    await promise;
    return { status: 200, body: {} };
  } catch (e) {
    if (e && typeof e.status === "number") {
      return { status: e.status, body: await e.json().catch(() => ({})) };
    }
    return { status: 0, body: { message: String(e) } };
  }
}

function startServer() {
  rmSync(workFolder, { recursive: true, force: true });
  mkdirSync(workFolder, { recursive: true });
  const server = spawn(serverPath, ["--db", path.join(workFolder, "game_server.sqlite"), "--port", "0"], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  return new Promise((resolve, reject) => {
    let seen = "";
    const timer = setTimeout(() => reject(new Error("the game server did not start: " + seen)), 20000);
    server.stdout.on("data", (chunk) => {
      seen += chunk.toString();
      const match = seen.match(/listening on http:\/\/127\.0\.0\.1:(\d+)/);
      if (match) {
        clearTimeout(timer);
        resolve({ server, port: match[1] });
      }
    });
    server.on("exit", (code) => reject(new Error(`the game server ended with ${code}: ${seen}`)));
  });
}

async function scenario(port) {
  // No automatic refresh: the refresh is checked on its own below.
  const client = new Client("defaultkey", "127.0.0.1", port, false, 7000, false);

  const session = await client.authenticateDevice("conformance-device-0001", true, "conformance_captain");
  check("device authentication creates the account", session.created === true);
  check("the session token is a JSON Web Token the client reads", /^[0-9a-f-]{36}$/.test(session.user_id ?? ""),
        String(session.user_id));
  check("the username asked for is the session's", session.username === "conformance_captain", session.username);
  const now = Date.now() / 1000;
  check("the session expires in the future", session.expires_at > now && !session.isexpired(now));
  check("a refresh token comes with it", session.refresh_expires_at > session.expires_at);

  const again = await client.authenticateDevice("conformance-device-0001", true);
  check("the same device signs in to the same account", again.user_id === session.user_id && !again.created);

  const account = await client.getAccount(session);
  check("the account names its user and device",
        account.user?.id === session.user_id && account.devices?.[0]?.id === "conformance-device-0001");

  const acks = await client.writeStorageObjects(session, [
    { collection: "PlayerData", key: "MetaData", value: { rank: 3 }, permission_read: 1, permission_write: 1,
      version: "*" },
  ]);
  const v1 = acks.acks?.[0]?.version;
  check("a storage object is written with \"*\" and acknowledged with its version", typeof v1 === "string" && v1 !== "");

  const read = await client.readStorageObjects(session, {
    object_ids: [{ collection: "PlayerData", key: "MetaData", user_id: session.user_id }],
  });
  const object = read.objects[0];
  check("the object reads back with its value and version",
        object?.value?.rank === 3 && object?.version === v1 && object?.permission_read === 1);

  const next = await client.writeStorageObjects(session, [
    { collection: "PlayerData", key: "MetaData", value: { rank: 4 }, version: v1 },
  ]);
  const v2 = next.acks?.[0]?.version;
  check("a write with the current version passes", typeof v2 === "string" && v2 !== v1);

  const stale = await refusal(client.writeStorageObjects(session, [
    { collection: "PlayerData", key: "MetaData", value: { rank: 5 }, version: v1 },
  ]));
  check("a stale version is refused with HTTP 400 and code 3",
        stale.status === 400 && stale.body.code === 3 && /version check failed/.test(stale.body.message ?? ""),
        JSON.stringify(stale));
  const exists = await refusal(client.writeStorageObjects(session, [
    { collection: "PlayerData", key: "MetaData", value: { rank: 6 }, version: "*" },
  ]));
  check("\"*\" on an existing object is refused the same way", exists.status === 400 && exists.body.code === 3,
        JSON.stringify(exists));
  const kept = await client.readStorageObjects(session, {
    object_ids: [{ collection: "PlayerData", key: "MetaData", user_id: session.user_id }],
  });
  check("refused writes change nothing", kept.objects[0]?.value?.rank === 4 && kept.objects[0]?.version === v2);

  const listed = await client.listStorageObjects(session, "PlayerData", session.user_id, 10);
  check("the collection lists the object", listed.objects.length === 1 && listed.objects[0].key === "MetaData");

  const record = await client.writeLeaderboardRecord(session, "raid_global", { score: 1200 });
  check("a leaderboard record is written", record.score === 1200 && record.rank === 1 &&
        record.owner_id === session.user_id, JSON.stringify(record));
  const rival = await client.authenticateDevice("conformance-device-0002", true);
  await client.writeLeaderboardRecord(rival, "raid_global", { score: 1500 });
  const board = await client.listLeaderboardRecords(session, "raid_global", [session.user_id], 10);
  check("the board lists best first", board.records.length === 2 && board.records[0].score === 1500 &&
        board.records[0].owner_id === rival.user_id && board.records[1].rank === 2, JSON.stringify(board.records));
  check("the owner's record comes with its rank", board.owner_records?.[0]?.rank === 2 &&
        board.owner_records[0].username === "conformance_captain");

  const oldToken = session.token;
  const oldRefresh = session.refresh_token;
  await client.sessionRefresh(session);
  check("a session is refreshed", session.token !== oldToken && session.refresh_token !== oldRefresh &&
        session.user_id === again.user_id);
  const afterRefresh = await client.getAccount(session);
  check("the refreshed session is accepted", afterRefresh.user?.id === session.user_id);
  const reused = await refusal(client.sessionRefresh(Session.restore(oldToken, oldRefresh)));
  check("a used refresh token is refused with 401 and code 16", reused.status === 401 && reused.body.code === 16,
        JSON.stringify(reused));

  const wrongKey = new Client("notthekey", "127.0.0.1", port, false, 7000, false);
  const keyed = await refusal(wrongKey.authenticateDevice("conformance-device-0003", true));
  check("another server key is refused with 401 and code 16", keyed.status === 401 && keyed.body.code === 16,
        JSON.stringify(keyed));

  const gone = await client.deleteStorageObjects(session, {
    object_ids: [{ collection: "PlayerData", key: "MetaData", version: v2 }],
  });
  const afterDelete = await client.readStorageObjects(session, {
    object_ids: [{ collection: "PlayerData", key: "MetaData", user_id: session.user_id }],
  });
  check("a storage object is deleted", gone === true && afterDelete.objects.length === 0);
}

const { server, port } = await startServer();
try {
  await scenario(port);
} catch (e) {
  failed++;
  const detail = e && typeof e.status === "number" ? `HTTP ${e.status} ${await e.text().catch(() => "")}` : String(e);
  console.log(`FAIL the scenario stopped: ${detail}`);
} finally {
  server.kill("SIGTERM");
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);

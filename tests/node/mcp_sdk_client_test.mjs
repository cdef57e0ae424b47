// zorv mcp seen by the official MCP TypeScript SDK client over its stdio transport.
// Every result below has passed the SDK's own result schemas before it reaches an assertion.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { spawn } from "node:child_process";

import { Client } from "@modelcontextprotocol/sdk/client/index.js";
import { StdioClientTransport } from "@modelcontextprotocol/sdk/client/stdio.js";
import { LATEST_PROTOCOL_VERSION } from "@modelcontextprotocol/sdk/types.js";
// An older client whose newest protocol version is 2025-06-18.
import { Client as Client117 } from "sdk117/client/index.js";
import { StdioClientTransport as StdioClientTransport117 } from "sdk117/client/stdio.js";
import { LATEST_PROTOCOL_VERSION as LATEST_PROTOCOL_VERSION_117 } from "sdk117/types.js";

const BIN = process.env.ZORV_BIN;
const EMULATOR = (process.env.ZORV_EMULATOR || "").split(/\s+/).filter(Boolean);
const DOUBLE = process.env.ZORV_DOUBLE || "";
const UNDER_WINE = EMULATOR.length > 0;

function hostPath(p) {
  return UNDER_WINE ? "Z:" + path.resolve(p).replaceAll("/", "\\") : path.resolve(p);
}

function cleanEnv(dataDir) {
  const env = {};
  for (const [k, v] of Object.entries(process.env)) if (!k.startsWith("WN_CRASH_TEST")) env[k] = v;
  env.ZORVANE_DATA_DIR = hostPath(dataDir);
  return env;
}

async function connect(dataDir, sdk = { Client, StdioClientTransport }) {
  const command = UNDER_WINE ? EMULATOR[0] : BIN;
  const args = UNDER_WINE ? [...EMULATOR.slice(1), BIN, "mcp"] : ["mcp"];
  const transport = new sdk.StdioClientTransport({ command, args, env: cleanEnv(dataDir), stderr: "pipe" });
  const client = new sdk.Client({ name: "zorv-sdk-test", version: "1.0.0" }, { capabilities: {} });
  await client.connect(transport);
  return client;
}

function tempDir() {
  return fs.mkdtempSync(path.join(os.tmpdir(), "zorv-sdk-"));
}

let dataDir;
let client;

before(async () => {
  dataDir = tempDir();
  client = await connect(dataDir);
});

after(async () => {
  await client?.close();
  fs.rmSync(dataDir, { recursive: true, force: true });
});

test("initialises with the server's identity and capabilities", () => {
  assert.deepEqual(client.getServerVersion(), { name: "zorvane", title: "Zorvane", version: "1.1.1.0" });
  assert.deepEqual(client.getServerCapabilities(), { resources: {}, tools: {} });
  assert.match(client.getInstructions(), /^Start with read-only discovery\./);
  assert.equal(LATEST_PROTOCOL_VERSION, "2025-11-25");
});

test("lists 277 tools and 12 resources in one page each", async () => {
  const tools = await client.listTools();
  assert.equal(tools.tools.length, 277);
  assert.equal(tools.nextCursor, undefined);
  assert.equal(new Set(tools.tools.map((t) => t.name)).size, 277);
  for (const tool of tools.tools) {
    assert.equal(tool.inputSchema.type, "object", tool.name);
    assert.equal(tool.annotations.openWorldHint, false, tool.name);
  }
  const resources = await client.listResources();
  assert.equal(resources.resources.length, 12);
  assert.deepEqual(resources.resources.map((r) => r.uri).slice(0, 2), ["zorv://agent/guide", "zorv://help/book"]);
  for (const r of resources.resources) {
    assert.equal(r.mimeType, "application/json");
    assert.deepEqual(r.annotations.audience, ["assistant"]);
  }
  await client.ping();
});

test("reads the agent guide and the help book without an editor", async () => {
  const guide = await client.readResource({ uri: "zorv://agent/guide" });
  assert.equal(guide.contents.length, 1);
  assert.equal(guide.contents[0].uri, "zorv://agent/guide");
  assert.equal(guide.contents[0].mimeType, "application/json");
  const doc = JSON.parse(guide.contents[0].text);
  assert.equal(doc.capability_groups.length, 19);
  assert.equal(doc.recipes.length, 6);
  const covered = doc.capability_groups.flatMap((g) => g.tools.map((t) => t.name));
  assert.equal(covered.length, 277);

  const book = await client.readResource({ uri: "zorv://help/book" });
  const pages = JSON.parse(book.contents[0].text).pages;
  assert.equal(pages.length, 13);
  for (const page of pages) assert.ok(page.markdown.startsWith("# "), page.id);
});

test("with no editor a call is an app_unavailable result and a resource read an error", async () => {
  const tools = (await client.listTools()).tools;
  const free = tools.find((t) => !(t.inputSchema.required || []).length);
  const res = await client.callTool({ name: free.name, arguments: {} });
  assert.equal(res.isError, true);
  assert.equal(res.structuredContent.error.code, "app_unavailable");
  assert.match(res.content[0].text, /^app_unavailable: /);
  await assert.rejects(client.readResource({ uri: "zorv://project/state" }), (e) => {
    assert.equal(e.code, -32002);
    assert.match(e.message, /app_unavailable: /);
    return true;
  });
  await assert.rejects(client.callTool({ name: "no_such_tool", arguments: {} }), (e) => e.code === -32602);
});

test("arguments that fail the schema are a tool error the model sees", async () => {
  const res = await client.callTool({ name: "project_state", arguments: { bogus: 1 } });
  const message = "project_state: There is no argument named `bogus`. This tool takes none.";
  assert.equal(res.isError, true);
  assert.deepEqual(res.content, [{ type: "text", text: message }]);
  assert.deepEqual(res.structuredContent, { error: { code: "invalid_arguments", message } });
});

test("the 1.17.0 client negotiates 2025-06-18, lists and calls", async () => {
  assert.equal(LATEST_PROTOCOL_VERSION_117, "2025-06-18");
  const folder = tempDir();
  // connect() refuses a server that answers with a version this client does not know.
  const old = await connect(folder, { Client: Client117, StdioClientTransport: StdioClientTransport117 });
  try {
    assert.deepEqual(old.getServerVersion(), { name: "zorvane", title: "Zorvane", version: "1.1.1.0" });
    const tools = (await old.listTools()).tools;
    assert.equal(tools.length, 277);
    const res = await old.callTool({ name: "project_state", arguments: {} });
    assert.equal(res.isError, true);
    assert.equal(res.structuredContent.error.code, "app_unavailable");
    const bad = await old.callTool({ name: "project_state", arguments: { bogus: 1 } });
    assert.equal(bad.isError, true);
    assert.equal(bad.structuredContent.error.code, "invalid_arguments");
    await old.ping();
  } finally {
    await old.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

// The editor double plays the editor's side of the link from a script; one list of items per request.
async function startDouble(folder, script) {
  const scriptFile = path.join(folder, "double-script.json");
  fs.writeFileSync(scriptFile, JSON.stringify(script));
  const args = ["--data-dir", hostPath(folder), "--script", hostPath(scriptFile)];
  const command = UNDER_WINE ? EMULATOR[0] : DOUBLE;
  const child = spawn(command, UNDER_WINE ? [...EMULATOR.slice(1), DOUBLE, ...args] : args, {
    env: cleanEnv(folder),
    // Not inherited: under Wine a desktop helper could hold the test runner's pipe open.
    stdio: ["pipe", "pipe", "ignore"],
  });
  await new Promise((resolve, reject) => {
    let seen = "";
    child.stdout.on("data", (chunk) => {
      seen += chunk;
      if (/ready \d+/.test(seen)) resolve();
    });
    child.on("exit", (code) => reject(new Error("editor double ended early: " + code)));
  });
  return child;
}

async function stopDouble(child) {
  const ended = new Promise((resolve) => child.on("exit", resolve));
  child.stdin.end();
  await ended;
}

const PNG = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13]).toString("base64");

test("against the editor double: a result, an image, a refusal and an editor-backed resource", { skip: !DOUBLE }, async () => {
  const folder = tempDir();
  const editor = await startDouble(folder, {
    requests: [
      [{ response: { ok: true, result: { project: { name: "Demo", modified: false } } } }],
      [{ response: { ok: true, result: { width: 4 }, images: [{ mime_type: "image/png", data: PNG }] } }],
      [{ response: { ok: false, error: { code: "export_busy", message: "An export is already running." } } }],
      [{ response: { ok: true, result: { playhead_ticks: 254016000000 } } }],
    ],
  });
  const mcp = await connect(folder);
  try {
    const tools = (await mcp.listTools()).tools;
    const free = tools.filter((t) => !(t.inputSchema.required || []).length).map((t) => t.name);
    assert.ok(free.length >= 2);

    const first = await mcp.callTool({ name: free[0], arguments: {} });
    assert.equal(first.isError, false);
    assert.deepEqual(first.structuredContent, { project: { modified: false, name: "Demo" } });
    assert.deepEqual(first.content, [{ type: "text", text: '{"project":{"modified":false,"name":"Demo"}}' }]);

    const picture = await mcp.callTool({ name: free[1], arguments: {} });
    assert.equal(picture.isError, false);
    assert.equal(picture.content.length, 2);
    assert.deepEqual(picture.content[1], { type: "image", data: PNG, mimeType: "image/png" });

    const refused = await mcp.callTool({ name: free[0], arguments: {} });
    assert.equal(refused.isError, true);
    assert.deepEqual(refused.structuredContent, {
      error: { code: "export_busy", message: "An export is already running." },
    });
    assert.equal(refused.content[0].text, "export_busy: An export is already running.");

    const transport = await mcp.readResource({ uri: "zorv://editor/transport" });
    assert.deepEqual(transport.contents, [
      { uri: "zorv://editor/transport", mimeType: "application/json", text: '{"playhead_ticks":254016000000}' },
    ]);
  } finally {
    await mcp.close();
    await stopDouble(editor);
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

// Today's clients drop the connection on a line over 10 MiB: a large result must leave the session
// usable, and so must a request line over zorv's own 8 MiB limit.
test("large results and an over-long request keep the session", { skip: !DOUBLE }, async () => {
  const folder = tempDir();
  const editor = await startDouble(folder, {
    requests: [
      [{ oversize: 5300000 }],
      [{ oversize: 7900000 }],
      [{ response: { ok: true, result: { after: "large" } } }],
      [{ response: { ok: true, result: { after: "over-long" } } }],
    ],
  });
  const mcp = await connect(folder);
  try {
    for (const size of [5300000, 7900000]) {
      const res = await mcp.callTool({ name: "project_state", arguments: {} }, undefined, { timeout: 120000 });
      assert.equal(res.isError, false);
      // Written once, as its text item.
      assert.equal(res.structuredContent, undefined);
      assert.equal(res.content.length, 1);
      assert.equal(JSON.parse(res.content[0].text).data.length, size);
    }
    const next = await mcp.callTool({ name: "project_state", arguments: {} });
    assert.deepEqual(next.structuredContent, { after: "large" });

    const started = Date.now();
    await assert.rejects(
      mcp.callTool({ name: "inspect_lottie", arguments: { lottie_json: "x".repeat(9000000) } }),
      (e) => {
        assert.equal(e.code, -32700);
        assert.match(e.message, /message exceeds the maximum line length/);
        return true;
      },
    );
    // Answered under the request's id, not left to the client's own 60 s timeout.
    assert.ok(Date.now() - started < 30000, `took ${Date.now() - started} ms`);
    const after = await mcp.callTool({ name: "project_state", arguments: {} });
    assert.deepEqual(after.structuredContent, { after: "over-long" });
    await mcp.ping();
  } finally {
    await mcp.close();
    await stopDouble(editor);
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

// The reference point of the MCP benchmark: a server built with the official MCP TypeScript SDK that
// serves the same tool definitions and the same agent guide text that zorv mcp serves.
// Usage: node mcp_sdk_server.mjs <tools.json> <guide.json>
import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

const here = path.dirname(new URL(import.meta.url).pathname);
const sdkRoot = path.join(here, "..", "tests", "node", "node_modules", "@modelcontextprotocol", "sdk", "dist", "esm");
const load = (rel) => import(pathToFileURL(path.join(sdkRoot, rel)).href);

const { Server } = await load("server/index.js");
const { StdioServerTransport } = await load("server/stdio.js");
const { ListToolsRequestSchema, ListResourcesRequestSchema, ReadResourceRequestSchema, CallToolRequestSchema } =
  await load("types.js");

const tools = JSON.parse(fs.readFileSync(process.argv[2], "utf8"));
const guideText = fs.readFileSync(process.argv[3], "utf8");
const resources = [{ uri: "zorv://agent/guide", name: "agent-guide", mimeType: "application/json" }];

const server = new Server({ name: "sdk-bench", version: "1.0.0" }, { capabilities: { tools: {}, resources: {} } });
server.setRequestHandler(ListToolsRequestSchema, async () => ({ tools }));
server.setRequestHandler(ListResourcesRequestSchema, async () => ({ resources }));
server.setRequestHandler(ReadResourceRequestSchema, async (request) => ({
  contents: [{ uri: request.params.uri, mimeType: "application/json", text: guideText }],
}));
server.setRequestHandler(CallToolRequestSchema, async () => ({
  content: [{ type: "text", text: "app_unavailable: no editor" }],
  isError: true,
}));
await server.connect(new StdioServerTransport());

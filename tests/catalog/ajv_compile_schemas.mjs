// Compiles every input schema of the catalog with ajv in strict mode against JSON Schema 2020-12,
// and checks that each accepts a call with its required arguments only when it requires none.
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";

const require = createRequire(new URL("../node/package.json", import.meta.url));
const Ajv2020 = require("ajv/dist/2020").default;

const emulator = (process.env.ZORV_EMULATOR || "").split(/\s+/).filter(Boolean);
const program = process.argv[2];
const command = emulator.length ? emulator[0] : program;
const args = emulator.length ? [...emulator.slice(1), program] : [];
const tools = JSON.parse(execFileSync(command, args, { maxBuffer: 256 * 1024 * 1024 }).toString("utf8"));

const ajv = new Ajv2020({ strict: true, allErrors: true });
const faults = [];
for (const tool of tools) {
  let validate;
  try {
    validate = ajv.compile(tool.inputSchema);
  } catch (error) {
    faults.push(`${tool.name}: ${error.message}`);
    continue;
  }
  const requiresNothing = !(tool.inputSchema.required || []).length;
  if (validate({}) !== requiresNothing) faults.push(`${tool.name}: the empty call is judged wrongly`);
  if (validate({ not_an_argument: 1 })) faults.push(`${tool.name}: an unknown argument passes`);
}
for (const fault of faults) console.log(fault);
console.log(`${tools.length} tools compiled, ${faults.length} faults`);
if (tools.length !== 277) console.log("expected 277 tools");
process.exit(faults.length || tools.length !== 277 ? 1 : 0);

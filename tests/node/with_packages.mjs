// Runs a Node test script (the first argument; the rest are its own) once the client packages of this
// folder are installed as package-lock.json pins them. Without them the test is skipped (exit code
// 77) with a line saying why: only tools/setup.sh installs them.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));

function readOrEmpty(file) {
  try {
    return fs.readFileSync(file);
  } catch {
    return Buffer.alloc(0);
  }
}

// tools/setup.sh leaves a copy of the lock file it installed from beside the packages.
const lock = readOrEmpty(path.join(here, "package-lock.json"));
const installed = readOrEmpty(path.join(here, "node_modules", ".installed-lock.json"));
if (!lock.length || !lock.equals(installed)) {
  console.log(
    installed.length
      ? "skipped: the Node packages in tests/node were installed from another package-lock.json; run tools/setup.sh"
      : "skipped: the Node packages in tests/node are not installed; run tools/setup.sh",
  );
  process.exit(77);
}

const [script, ...rest] = process.argv.slice(2);
process.argv.splice(1, process.argv.length, path.resolve(script), ...rest);
await import(pathToFileURL(path.resolve(script)).href);

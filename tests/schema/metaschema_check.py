"""Every fragment the schema builders write, and every choreography tool schema, must be a valid
Draft 2020-12 schema (Python jsonschema's metaschema check) and stay inside the closed dialect."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from zorvtest import command, run_checked, require_module  # noqa: E402

require_module("jsonschema", "python3-jsonschema")
from jsonschema import Draft202012Validator  # noqa: E402

ALLOWED = {
    "string": {"type", "description", "enum"},
    "boolean": {"type", "description"},
    "integer": {"type", "description", "minimum", "maximum"},
    "number": {"type", "description", "minimum", "maximum"},
    "array": {"type", "description", "items", "minItems", "maxItems", "uniqueItems"},
    "object": {"type", "description", "properties", "additionalProperties", "required"},
}


def probe(program, mode):
    out = run_checked(command(program, [mode]))
    return json.loads(out.decode("utf-8"))


def dialect_faults(schema, where, described):
    faults = []
    kind = schema.get("type")
    if kind not in ALLOWED:
        return [f"{where}: type {kind!r}"]
    extra = set(schema) - ALLOWED[kind]
    if extra:
        faults.append(f"{where}: keywords outside the dialect {sorted(extra)}")
    if kind in ("integer", "number"):
        if "minimum" not in schema:
            faults.append(f"{where}: no minimum")
        for bound in ("minimum", "maximum"):
            if bound in schema:
                value = schema[bound]
                if kind == "integer" and not isinstance(value, int):
                    faults.append(f"{where}: {bound} {value!r} is not an integer")
                if isinstance(value, bool):
                    faults.append(f"{where}: {bound} is a boolean")
    if kind == "array":
        if "items" not in schema or "minItems" not in schema:
            faults.append(f"{where}: array without items or minItems")
        if schema.get("uniqueItems", True) is not True:
            faults.append(f"{where}: uniqueItems written false")
        if "items" in schema:
            faults += dialect_faults(schema["items"], where + "/items", False)
    if kind == "string" and "enum" in schema and not all(isinstance(v, str) for v in schema["enum"]):
        faults.append(f"{where}: enum holds a non-string")
    if kind == "object":
        if schema.get("additionalProperties") is not False:
            faults.append(f"{where}: object not closed")
        if "required" in schema:
            required = schema["required"]
            if not required:
                faults.append(f"{where}: empty required written")
            unknown = [r for r in required if r not in schema.get("properties", {})]
            if unknown:
                faults.append(f"{where}: required names no property: {unknown}")
        for name, sub in schema.get("properties", {}).items():
            if described and not sub.get("description"):
                faults.append(f"{where}/{name}: no description")
            faults += dialect_faults(sub, f"{where}/{name}", False)
    return faults


def main():
    program = sys.argv[1]
    faults = []
    checked = 0

    tools = probe(program, "choreography")
    names = [tool["name"] for tool in tools]
    if len(tools) != 11 or names[0] != "choreo_schema" or names[-1] != "ui_tree":
        faults.append(f"choreography tools: {names}")
    for tool in tools:
        schema = tool["inputSchema"]
        try:
            Draft202012Validator.check_schema(schema)
        except Exception as error:  # noqa: BLE001 - report every schema, not just the first
            faults.append(f"{tool['name']}: metaschema: {error}")
        faults += dialect_faults(schema, tool["name"], True)
        checked += 1

    for name, schema in probe(program, "fragments").items():
        try:
            Draft202012Validator.check_schema(schema)
        except Exception as error:  # noqa: BLE001
            faults.append(f"fragment {name}: metaschema: {error}")
        faults += dialect_faults(schema, "fragment " + name, False)
        checked += 1

    for fault in faults:
        print(fault)
    print(f"{checked} schemas checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

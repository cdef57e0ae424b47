"""Every input schema of the catalog, as clients receive it, against Python's jsonschema (Draft 2020-12),
and against the closed dialect the schemas are written in (where no required property's description tells what
happens without it); then one generated valid call per tool."""
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from zorvtest import run_checked, require_module  # noqa: E402

require_module("jsonschema", "python3-jsonschema")
import jsonschema  # noqa: E402
from jsonschema import Draft202012Validator  # noqa: E402

KEYWORDS = {
    "object": {"type", "description", "properties", "additionalProperties", "required"},
    "array": {"type", "description", "items", "minItems", "maxItems", "uniqueItems"},
    "integer": {"type", "description", "minimum", "maximum"},
    "number": {"type", "description", "minimum", "maximum"},
    "string": {"type", "description", "enum"},
    "boolean": {"type", "description"},
}
# The hand-written fragments outside the builders' rules.
ARRAY_WITHOUT_MIN_ITEMS = {("remove_markers", "marker_ids")}
# A rate that only a fixed list of broadcast rates may take: the one number with an "enum", whose entries must
# be numbers inside its own bounds, since validation compares them with the value as numbers.
NUMBER_WITH_ENUM = {("import_image_sequence", "frame_rate")}
# Words that tell what happens when an argument is left out: true of an optional property, a trap on a required one.
OMISSION = re.compile(r"\b(without (it|them|this)|defaults? to|omit|omitted|omitting|if absent|when absent|"
                      r"if not given|when not given|left out|leave (it|them) out)\b", re.IGNORECASE)


def dump_catalog(program):
    emulator = os.environ.get("ZORV_EMULATOR", "").split()
    out = run_checked(emulator + [program], timeout=300)
    return json.loads(out)


def dialect_faults(tool, where, schema, is_property):
    """Faults of one fragment and everything under it, as readable lines."""
    faults = []
    kind = schema.get("type")
    if kind not in KEYWORDS:
        return ["%s %s: no usable type" % (tool, where)]
    extra = set(schema) - KEYWORDS[kind]
    if kind == "number" and (tool, where.split(".")[-1]) in NUMBER_WITH_ENUM:
        extra.discard("enum")
        values = schema.get("enum")
        low, high = schema.get("minimum", float("-inf")), schema.get("maximum", float("inf"))
        if not values or not all(isinstance(v, (int, float)) and not isinstance(v, bool) and low <= v <= high
                                  for v in values):
            faults.append("%s %s: enum %r is not a list of numbers within the bounds" % (tool, where, values))
    if extra:
        faults.append("%s %s: keywords %s" % (tool, where, sorted(extra)))
    if is_property and not isinstance(schema.get("description"), str):
        faults.append("%s %s: no description" % (tool, where))
    if kind in ("integer", "number"):
        if "minimum" not in schema:
            faults.append("%s %s: no minimum" % (tool, where))
        for bound in ("minimum", "maximum"):
            value = schema.get(bound)
            # Integer bounds are written as integers, so they survive any client's reading.
            if kind == "integer" and bound in schema and not isinstance(value, int):
                faults.append("%s %s: %s %r is not an integer" % (tool, where, bound, value))
        if "minimum" in schema and "maximum" in schema and schema["minimum"] > schema["maximum"]:
            faults.append("%s %s: empty range" % (tool, where))
    if kind == "string" and "enum" in schema:
        if not all(isinstance(v, str) for v in schema["enum"]):
            faults.append("%s %s: enum of non-strings" % (tool, where))
    if kind == "array":
        if "items" not in schema:
            faults.append("%s %s: no items" % (tool, where))
        else:
            faults += dialect_faults(tool, where + "[]", schema["items"], False)
        if "minItems" not in schema and (tool, where.split(".")[-1]) not in ARRAY_WITHOUT_MIN_ITEMS:
            faults.append("%s %s: no minItems" % (tool, where))
        if schema.get("uniqueItems", True) is not True:
            faults.append("%s %s: uniqueItems written false" % (tool, where))
    if kind == "object":
        open_object = set(schema) <= {"type", "description"}
        if not open_object:
            if schema.get("additionalProperties") is not False:
                faults.append("%s %s: not closed" % (tool, where))
            properties = schema.get("properties", {})
            if "required" in schema:
                if not schema["required"]:
                    faults.append("%s %s: empty required list" % (tool, where))
                for name in schema["required"]:
                    if name not in properties:
                        faults.append("%s %s: requires unknown %s" % (tool, where, name))
                        continue
                    said = OMISSION.search(properties[name].get("description", ""))
                    if said:
                        faults.append("%s %s.%s: required, yet its description says %r" %
                                      (tool, where, name, said.group(0)))
            for name, sub in properties.items():
                faults += dialect_faults(tool, where + "." + name, sub, True)
    return faults


def sample(schema, full):
    """A value the fragment accepts: the lowest bound, the first enum value, the fewest items."""
    kind = schema["type"]
    if kind == "boolean":
        return True
    if kind in ("integer", "number"):
        if "enum" in schema:
            return schema["enum"][0]
        return schema["minimum"]
    if kind == "string":
        return schema["enum"][0] if schema.get("enum") else "x"
    if kind == "array":
        count = schema.get("minItems", 0)
        if full and count == 0 and schema.get("maxItems", 1) >= 1:
            count = 1
        items = [sample(schema["items"], full) for _ in range(count)]
        if schema.get("uniqueItems") and len(items) > 1:
            raise AssertionError("cannot make unique samples")
        return items
    if kind == "object":
        properties = schema.get("properties", {})
        names = properties if full else schema.get("required", [])
        return {name: sample(properties[name], full) for name in names}
    raise AssertionError(kind)


def main():
    tools = dump_catalog(sys.argv[1])
    faults = []
    names = [tool["name"] for tool in tools]
    if len(tools) != 277 or len(set(names)) != 277:
        faults.append("expected 277 distinct tools, got %d (%d distinct)" % (len(tools), len(set(names))))
    for tool in tools:
        name, schema = tool["name"], tool["inputSchema"]
        try:
            Draft202012Validator.check_schema(schema)
        except jsonschema.exceptions.SchemaError as error:
            faults.append("%s: not a valid Draft 2020-12 schema: %s" % (name, error.message))
            continue
        faults += dialect_faults(name, "arguments", schema, False)
        validator = Draft202012Validator(schema)
        try:
            calls = [sample(schema, False), sample(schema, True)]
        except (AssertionError, KeyError) as error:
            faults.append("%s: no sample arguments: %r" % (name, error))
            continue
        for arguments in calls:
            for error in validator.iter_errors(arguments):
                faults.append("%s: generated call %s refused: %s" % (name, json.dumps(arguments), error.message))
        if schema.get("additionalProperties") is False:
            if validator.is_valid(dict(calls[0], not_an_argument=1)):
                faults.append("%s: an unknown argument passes" % name)
    for line in faults:
        print(line)
    print("%d tools checked, %d faults" % (len(tools), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

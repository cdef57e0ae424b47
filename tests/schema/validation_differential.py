"""Differential test of argument validation against Python jsonschema (Draft 2020-12).

Schemas are drawn from the closed dialect the builders write (plus the real choreography schemas and shared
fragments), arguments are drawn valid and broken around every bound, and the C++ validator (through
schema_probe validate) must agree with jsonschema on accept/refuse, except where the validator's own rules
differ on purpose. Those divergences, each reproduced here by adjusting jsonschema, are:

1. integer kind: "integer" accepts whole-number kinds, and a double with an integral value (3.0, 1e2) only
   up to 2^53 in magnitude, where a double still holds every integer exactly; JSON Schema counts any number
   with a zero fraction as an integer, 1e300 included. Such a double is checked as the integer it is.
2. uniqueness by text: array elements are equal when their compact JSON texts are equal (doubles written
   with 17 significant digits). So 0.0 and -0.0 (written 0 and -0), or 1e17 and 100000000000000000 (written
   1e+17 and 100000000000000000), are different elements, where JSON Schema compares numbers by value.
3. double-precision bounds: a bound is compared in double precision unless both the value and the bound are
   integers (those are compared exactly). An integer far beyond 2^53 against a double bound can round onto it.

With those three adjustments jsonschema must agree on every case; the counts per divergence are printed and
each divergence must have been met at least once.
"""
import json
import os
import random
import re
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from zorvtest import command, run_bounded, run_checked, require_module  # noqa: E402

require_module("jsonschema", "python3-jsonschema")
from jsonschema import Draft202012Validator, ValidationError, validators  # noqa: E402

CASES = 4000
SEED = 20261216


# ---- jsonschema adjusted to the validator's own rules -------------------------------------------------------

def compare(value, bound):
    if isinstance(value, int) and isinstance(bound, int):
        return (value > bound) - (value < bound)
    a, b = float(value), float(bound)
    return (a > b) - (a < b)


def as_checked(instance, schema):
    """A whole double where an integer is asked for is checked as that integer."""
    if schema.get("type") == "integer" and is_whole_double(instance):
        return int(instance)
    return instance


def minimum_rule(validator, minimum, instance, schema):
    if validator.is_type(instance, "number") and compare(as_checked(instance, schema), minimum) < 0:
        yield ValidationError(f"{instance!r} below {minimum!r}")


def maximum_rule(validator, maximum, instance, schema):
    if validator.is_type(instance, "number") and compare(as_checked(instance, schema), maximum) > 0:
        yield ValidationError(f"{instance!r} above {maximum!r}")


def compact(value):
    """A text that is equal for two values exactly when the program's compact JSON texts are equal."""
    if value is None or isinstance(value, bool):
        return json.dumps(value)
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        return "%.17g" % value if value == value and abs(value) != float("inf") else "0"
    if isinstance(value, str):
        return json.dumps(value)
    if isinstance(value, list):
        return "[" + ",".join(compact(v) for v in value) + "]"
    return "{" + ",".join(json.dumps(k) + ":" + compact(value[k]) for k in sorted(value)) + "}"


def unique_rule(validator, unique, instance, schema):
    if unique and validator.is_type(instance, "array"):
        texts = [compact(v) for v in instance]
        if len(set(texts)) != len(texts):
            yield ValidationError("repeated element")


def is_whole_double(instance):
    return isinstance(instance, float) and instance.is_integer() and abs(instance) <= 2 ** 53


def whole_number_kind(checker, instance):
    return isinstance(instance, int) and not isinstance(instance, bool) or is_whole_double(instance)


ADJUSTMENTS = {
    "integer kind": dict(type_checker=Draft202012Validator.TYPE_CHECKER.redefine("integer", whole_number_kind)),
    "uniqueness by text": dict(validators={"uniqueItems": unique_rule}),
    "double-precision bounds": dict(validators={"minimum": minimum_rule, "maximum": maximum_rule}),
}


def adjusted(names):
    rules, checker = {}, None
    for name in names:
        rules.update(ADJUSTMENTS[name].get("validators", {}))
        checker = ADJUSTMENTS[name].get("type_checker", checker)
    extra = {"type_checker": checker} if checker else {}
    return validators.extend(Draft202012Validator, validators=rules, **extra)


PART_VALIDATOR = adjusted(ADJUSTMENTS)


# ---- message shapes ----------------------------------------------------------------------------------------

PATH = r"(arguments|`[^`]*`( item \d+)*)"
NUM = r"-?[0-9][0-9.e+\-]*"
MESSAGES = [re.compile(p + r"\Z", re.S) for p in (
    PATH + r" takes an object, and got (nothing|true or false|a whole number|a number|text|a list|an object)\.",
    r"There is no argument named `[^`]*`\.( It takes: [^.]*\.| This tool takes none\.)",
    r"`[^`]*` is required\.",
    PATH + r" takes (a whole number|a number), and got (nothing|true or false|a number|text|a list|an object)\.",
    PATH + r" takes (a whole number|a number) no (smaller|larger) than " + NUM + ", and got " + NUM + r"\.",
    PATH + r" takes true or false, and got (nothing|a whole number|a number|text|a list|an object)\.",
    PATH + r" takes text, and got (nothing|true or false|a whole number|a number|a list|an object)\.",
    PATH + r" takes one of .*, and got `.*`\.",
    PATH + r" takes one of .*, and got " + NUM + r"\.",
    PATH + r" takes a list, and got (nothing|true or false|a whole number|a number|text|an object)\.",
    PATH + r" needs at least \d+ and got \d+\.",
    PATH + r" takes at most \d+ and got \d+\.",
    PATH + r" lists .* more than once\.",
)]


# ---- generation --------------------------------------------------------------------------------------------

WORDS = ["png", "pipe", "left", "right", "é", "a\"b", "back\\slash", "", "x y"]
NAMES = ["a", "b", "clip_id", "depth", "frames", "mode", "z", "É"]


def gen_schema(rng, depth=0):
    kinds = ["integer", "number", "string", "enum", "boolean", "array"] + (["object"] if depth < 2 else [])
    kind = rng.choice(kinds)
    schema = {}
    if kind == "integer":
        low = rng.choice([0, 1, -5, -100000, -(2 ** 62), 2 ** 53])
        schema = {"type": "integer", "minimum": low}
        if rng.random() < 0.6:
            schema["maximum"] = rng.choice([low, low + 1, low + 63, 2 ** 62, 2 ** 53 + 2])
    elif kind == "number":
        low = rng.choice([0.0, 0.5, -8.0, 0.02, -1e9, 4.0])
        schema = {"type": "number", "minimum": low}
        if rng.random() < 0.6:
            schema["maximum"] = rng.choice([low, low + 0.25, 8.0, 0.95, 1e9, 4.611686018427388e18])
        if rng.random() < 0.2:
            # A number limited to a list (a frame rate), compared by value: 24 matches 24.0.
            schema["enum"] = rng.sample([low, low + 0.25, 1, 23.976, 24.0, 29.97], rng.randint(1, 3))
    elif kind == "string":
        schema = {"type": "string"}
    elif kind == "enum":
        schema = {"type": "string", "enum": rng.sample(WORDS, rng.randint(0, 3))}
    elif kind == "boolean":
        schema = {"type": "boolean"}
    elif kind == "array":
        schema = {"type": "array", "items": gen_schema(rng, depth + 1), "minItems": rng.choice([0, 0, 1, 2])}
        if rng.random() < 0.5:
            schema["maxItems"] = schema["minItems"] + rng.choice([0, 1, 3])
        if rng.random() < 0.5:
            schema["uniqueItems"] = True
    else:
        schema = gen_object_schema(rng, depth + 1)
    if rng.random() < 0.5:
        schema["description"] = "d"
    return schema


def gen_object_schema(rng, depth=0):
    names = rng.sample(NAMES, rng.randint(0, 4))
    properties = {name: gen_schema(rng, depth) for name in names}
    schema = {"type": "object", "properties": properties}
    if rng.random() < 0.85:
        schema["additionalProperties"] = False
    required = [n for n in names if rng.random() < 0.4]
    rng.shuffle(required)
    if required:
        schema["required"] = required
    return schema


WRONG = [None, True, False, 0, 7, -1, 1.5, 3.0, "x", "", [], [1], {}, {"a": 1}]


def gen_number(rng, schema, integer):
    low = schema.get("minimum", 0)
    high = schema.get("maximum", low + 10)
    picks = [low, high, low - 1, high + 1, (low + high) / 2 if not integer else (low + high) // 2]
    if integer:
        picks += [float(low), float(high), low + 0.5, 2 ** 63, 2 ** 64 - 1, -(2 ** 63), float(2 ** 53),
                  float(2 ** 53 + 2), 1e300]
    else:
        picks += [low - 0.001, high + 0.001, int(low), int(high), 2 ** 62 + 1, 1e300, -0.0]
        for value in schema.get("enum", []):
            picks += [value, int(value), value + 0.001]
    return rng.choice(picks)


def gen_value(rng, schema):
    if rng.random() < 0.12:
        return rng.choice(WRONG)
    kind = schema.get("type")
    if kind == "integer":
        return gen_number(rng, schema, True)
    if kind == "number":
        return gen_number(rng, schema, False)
    if kind == "string":
        choices = list(schema.get("enum", [])) or WORDS
        word = rng.choice(choices + WORDS[:2])
        return word.upper() if rng.random() < 0.1 else word
    if kind == "boolean":
        return rng.choice([True, False])
    if kind == "array":
        low = schema["minItems"]
        high = schema.get("maxItems", low + 3)
        count = rng.choice([max(low - 1, 0), low, high, high + 1])
        items = [gen_value(rng, schema["items"]) for _ in range(count)]
        if items and rng.random() < 0.3:
            items.append(rng.choice(items))
        if items and rng.random() < 0.1:
            items.append(rng.choice([0.0, -0.0, 1e17, 10 ** 17, 1, 1.0, True]))
        return items
    if kind == "object":
        return gen_arguments(rng, schema)
    return rng.choice(WRONG)


def gen_arguments(rng, schema):
    if rng.random() < 0.03:
        return rng.choice(WRONG)
    arguments = {}
    for name, sub in schema.get("properties", {}).items():
        if name in schema.get("required", []) and rng.random() < 0.9 or rng.random() < 0.5:
            arguments[name] = gen_value(rng, sub)
    if rng.random() < 0.1:
        arguments[rng.choice(["unknown", "zz", "A"])] = 1
    return arguments


def fixed_cases():
    """Cases that meet each divergence on purpose."""
    integer = {"type": "object", "properties": {"n": {"type": "integer", "minimum": 0}}}
    unique = {"type": "object", "properties": {"v": {"type": "array", "items": {"type": "number", "minimum": -1},
                                                     "minItems": 0, "uniqueItems": True}}}
    bound = {"type": "object", "properties": {"x": {"type": "number", "minimum": 0.0,
                                                    "maximum": 4.611686018427388e18}}}
    return [
        (integer, {"n": 1e300}), (integer, {"n": 9007199254740994.0}),
        (unique, {"v": [0.0, -0.0]}), (unique, {"v": [1e17, 10 ** 17]}),
        (bound, {"x": 2 ** 62 + 1}),
    ]


def corpus(program):
    """The real schemas: choreography tools and shared fragments, as closed objects."""
    out = run_checked(command(program, ["choreography"]))
    schemas = [tool["inputSchema"] for tool in json.loads(out.decode("utf-8"))]
    out = run_checked(command(program, ["fragments"]))
    for name, fragment in json.loads(out.decode("utf-8")).items():
        schemas.append({"type": "object", "additionalProperties": False, "properties": {name: fragment},
                        "required": [name]})
    return schemas


def main():
    program = sys.argv[1]
    rng = random.Random(SEED)
    real = corpus(program)
    cases = fixed_cases()
    while len(cases) < CASES:
        schema = rng.choice(real) if rng.random() < 0.35 else gen_object_schema(rng)
        cases.append((schema, gen_arguments(rng, schema)))

    lines = "".join(json.dumps({"schema": s, "arguments": a}, ensure_ascii=False) + "\n" for s, a in cases)
    returncode, stdout, stderr = run_bounded(command(program, ["validate"]), stdin=lines.encode("utf-8"),
                                             timeout=600)
    answers = [json.loads(line) for line in stdout.decode("utf-8").splitlines() if line.strip()]
    if returncode != 0 or len(answers) != len(cases):
        print(f"probe failed: exit {returncode}, {len(answers)} answers for {len(cases)} cases")
        print(stderr.decode("utf-8", "replace"))
        return 1

    faults = []
    divergences = {name: 0 for name in ADJUSTMENTS}
    accepted = 0
    for (schema, arguments), answer in zip(cases, answers):
        if "error" in answer:
            faults.append(f"probe could not parse {json.dumps(arguments)}: {answer['error']}")
            continue
        ours = answer["valid"]
        accepted += ours
        expected = PART_VALIDATOR(schema).is_valid(arguments)
        if ours != expected:
            faults.append(f"valid={ours}, expected {expected}: schema {json.dumps(schema)} arguments "
                          f"{json.dumps(arguments)} reason {answer['reason']!r}")
            continue
        if ours:
            if answer["reason"]:
                faults.append(f"accepted with a reason: {answer['reason']!r}")
        elif not any(p.match(answer["reason"]) for p in MESSAGES):
            faults.append(f"message of no known shape: {answer['reason']!r}")
        if Draft202012Validator(schema).is_valid(arguments) != ours:
            # Name the adjustment that accounts for it.
            for name in ADJUSTMENTS:
                if adjusted([name])(schema).is_valid(arguments) == ours:
                    divergences[name] += 1
                    break
            else:
                faults.append(f"divergence not explained by one adjustment: {json.dumps(schema)} "
                              f"{json.dumps(arguments)}")

    for name, count in divergences.items():
        if count == 0:
            faults.append(f"divergence '{name}' was never met")
    for fault in faults[:40]:
        print(fault)
    print(f"{len(cases)} cases, {accepted} accepted, {len(cases) - accepted} refused; divergences from plain "
          f"jsonschema: " + ", ".join(f"{name} {count}" for name, count in divergences.items()) +
          f"; {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

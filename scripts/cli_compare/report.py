"""The report of a comparison: a line per command that differs as it is
found (with its diffs when asked), then every difference grouped by kind
(status, stdout, stderr, each file), and within a kind the commands that
show the same change together, with one example, so that the changes a new
build makes can be read off as a list."""

from collections import defaultdict

from cli_compare.line_changes import change_key, example, unified


def print_command(name, found, with_diff):
    print(f"differs: {name}: " + ", ".join(difference.what() for difference in found), flush=True)
    if not with_diff:
        return
    for difference in found:
        print(f"  --- {difference.what()}")
        for line in unified(difference):
            print(f"    {line}")


def plural(count, word):
    return f"{count} {word}" + ("" if count == 1 else "s")


def kind_order(kind):
    return (not kind.startswith(("status", "stdout", "stderr")), kind)


def print_by_kind(differing):
    """differing: (command name, its differences) for each command that differs."""
    by_kind = defaultdict(lambda: defaultdict(list))
    for name, found in differing:
        for difference in found:
            by_kind[difference.kind][change_key(difference)].append((name, difference))
    print("\n== differences by kind")
    for kind in sorted(by_kind, key=kind_order):
        changes = by_kind[kind]
        commands = sum(len(shown) for shown in changes.values())
        print(f"{kind}: {plural(commands, 'command')}, {plural(len(changes), 'distinct change')}")
        for key, shown in sorted(changes.items(), key=lambda item: -len(item[1])):
            print(f"  in {plural(len(shown), 'command')}: {', '.join(name for name, _ in shown)}")
            for line in key:
                print(f"      {line}")
            if kind != "status":
                print(f"    for example, {shown[0][0]}:")
                for line in example(shown[0][1]):
                    print(f"      {line}")

"""Adds up our own stack frames along the deepest path of each of the framework's threads.

The console gives those threads 4 KiB, of which half is left to the C library. The frame sizes and
the calls come from the files that GCC's -fcallgraph-info=su leaves beside the objects.

Usage: stack_usage.py OBJECT...
"""

import re
import sys
from collections import defaultdict
from pathlib import Path

BUDGET = 2048
THREADS = ["hidInputPoller", "homeButtonDetector", "powerButtonDetector"]
# The compiler can't follow a virtual call, so this one is added by hand.
HIDE, ON_HIDE = "hud::Overlay::hide(", "HzctlOverlay::onHide("

NODE = re.compile(r'node: \{ title: "([^"]+)" label: "(.*?)\\n.*\\n(\d+) bytes \(([a-z,]+)\)')
EDGE = re.compile(r'edge: \{ sourcename: "([^"]+)" targetname: "([^"]+)"')

names, sizes, callees = {}, {}, defaultdict(set)
unbounded = set()


def symbol(title):
    """Drops the file from an inline function's title, and tells no constructor or destructor from
    its alias for complete objects: calls name one and the definition the other."""
    return re.sub(r"([CD])1(?=E|I)", r"\g<1>2", title.rpartition(":")[2])


def read(graph):
    for title, name, size, kind in NODE.findall(graph):
        function = symbol(title)
        names[function] = name
        sizes[function] = max(int(size), sizes.get(function, 0))
        if kind == "dynamic":
            unbounded.add(function)
    for caller, callee in EDGE.findall(graph):
        callees[symbol(caller)].add(symbol(callee))


def find(text):
    found = [function for function, name in names.items() if text in name]
    if not found:
        sys.exit(f"no function is called {text}")
    return found


def depth(path):
    return sum(sizes[function] for function in path)


def deepest(function, above=()):
    """A function that calls itself, as the destructor of a map does, is counted once."""
    if function in unbounded:
        sys.exit(f"the frame of {names[function]} has no bound")
    path = (*above, function)
    below = [callee for callee in callees[function] if callee in sizes and callee not in path]
    return max((deepest(callee, path) for callee in below), key=depth, default=path)


def main(objects):
    for name in objects:
        read(Path(name).with_suffix(".ci").read_text())
    for function in find(HIDE):
        callees[function].update(find(ON_HIDE))

    path = max((deepest(entry) for thread in THREADS for entry in find(thread)), key=depth)
    for function in path:
        print(f"{sizes[function]:5} {names[function][:100]}")
    print(f"{depth(path):5} bytes in all, of {BUDGET}")
    return 0 if depth(path) <= BUDGET else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

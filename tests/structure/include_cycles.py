#!/usr/bin/env python3
"""Fails when the sources' #include "..." lines make a cycle, between
folders (each a library, its platform folders gtk/, msw/ and posix/ part of
it) or between files, and prints every such cycle with the lines that make
it. Layers use only the layers below them, so no two folders may include
each other, however indirectly.

Usage: include_cycles.py SOURCE_DIR --between folders|files

An include is looked up as the compiler does for a quoted name: beside the
including file first, then in the libraries' include folders, which here
means the one file of that name under SOURCE_DIR (a header made by the
build from NAME.in stands for NAME). A name found in several folders must
be one library's platform variants (gtk/ and msw/ each have one); the graph
then holds an edge to each.
"""

import argparse
import os
import pathlib
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = (".h", ".cpp", ".h.in")
PLATFORM_FOLDERS = {"gtk", "msw", "posix"}


class SourceError(Exception):
    pass


def library_folder(path):
    """The folder a source belongs to, relative to the source root, without
    its platform folders: picture/gtk/pdf_format.cpp is in picture."""
    parts = list(path.parent.parts)
    while parts and parts[-1] in PLATFORM_FOLDERS:
        parts.pop()
    return "/".join(parts) or "."


def include_name(path):
    """The name an include uses for the file: a configured header's without .in."""
    return path.name[:-len(".in")] if path.name.endswith(".h.in") else path.name


def read_sources(root):
    sources = sorted(p.relative_to(root) for p in root.rglob("*") if p.name.endswith(SOURCE_SUFFIXES))
    if not sources:
        raise SourceError(f"no sources under {root}")
    return sources


def resolve(root, including, name, by_name):
    """The files an include of `name` in `including` can mean."""
    beside = pathlib.Path(os.path.normpath(including.parent / name))
    if (root / beside).is_file():
        return [beside]
    found = [path for path in by_name.get(pathlib.PurePath(name).name, [])
             if f"/{path.parent.as_posix()}/{include_name(path)}".endswith(f"/{name}")]
    if not found:
        raise SourceError(f'{including} includes "{name}", which is no file under {root}')
    if len({library_folder(path) for path in found}) > 1:
        raise SourceError(f'{including} includes "{name}", which is a file in several folders: '
                          + ", ".join(map(str, found)))
    return found


def include_graph(root, between):
    """{node: {node it includes: [(including file, included name), ...]}}"""
    sources = read_sources(root)
    by_name = defaultdict(list)
    for path in sources:
        by_name[include_name(path)].append(path)
    graph = defaultdict(lambda: defaultdict(list))
    for including in sources:
        for name in INCLUDE.findall((root / including).read_text(encoding="utf-8")):
            for included in resolve(root, including, name, by_name):
                if between == "files":
                    source, target = str(including), str(included)
                else:
                    source, target = library_folder(including), library_folder(included)
                    if source == target:
                        continue
                graph[source][target].append((including, name))
    return graph


def strongly_connected(graph):
    """The graph's strongly connected components (Tarjan), each a set of nodes."""
    index, low, stack, on_stack, components = {}, {}, [], set(), []
    nodes = sorted(set(graph) | {t for targets in graph.values() for t in targets})

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in sorted(graph.get(node, {})):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.add(member)
                if member == node:
                    break
            components.append(component)

    sys.setrecursionlimit(max(1000, 10 * len(nodes)))
    for node in nodes:
        if node not in index:
            visit(node)
    return components


def cycle_in(graph, component):
    """One cycle through the component's first node, as a list of nodes."""
    start = min(component)
    paths = {start: [start]}
    queue = [start]
    while queue:  # breadth first: the shortest way back to the start
        node = queue.pop(0)
        for target in sorted(graph.get(node, {})):
            if target == start:
                return paths[node] + [start]
            if target in component and target not in paths:
                paths[target] = paths[node] + [target]
                queue.append(target)
    raise AssertionError("a strongly connected component without a cycle")


def main(arguments):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("source_dir", type=pathlib.Path)
    parser.add_argument("--between", choices=("folders", "files"), required=True)
    options = parser.parse_args(arguments)
    try:
        graph = include_graph(options.source_dir, options.between)
    except (OSError, SourceError) as error:
        print(f"include_cycles.py: {error}", file=sys.stderr)
        return 2

    cycles = [cycle_in(graph, component) for component in strongly_connected(graph)
              if len(component) > 1 or next(iter(component)) in graph.get(next(iter(component)), {})]
    prefix = f"{options.source_dir.name}/"
    for cycle in cycles:
        print(f"Include cycle between {options.between}: "
              + " -> ".join(prefix + node for node in cycle))
        for source, target in zip(cycle, cycle[1:]):
            for including, name in graph[source][target]:
                print(f"  {prefix}{including} includes \"{name}\"")
    edge_count = sum(len(targets) for targets in graph.values())
    print(f"{len(cycles)} cycle(s) among the {options.between} of {options.source_dir} "
          f"({edge_count} include edges between {options.between})")
    return 1 if cycles else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/python3
"""Builds content/ into TARGET/assets and TARGET/server-content. JOBS limits the cores used."""

import argparse
import os
import sys
from pathlib import Path

from builder import ContentError, cache, pipeline

PROJECT = Path(__file__).resolve().parents[2]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("target", type=Path, nargs="?", default=PROJECT / "build/release")
    parser.add_argument("--sources", type=Path, default=PROJECT / "content")
    options = parser.parse_args()
    workers = int(os.environ.get("JOBS") or os.cpu_count())
    try:
        changes = pipeline.build(options.sources, options.target, cache.default_folder(), workers)
    except ContentError as error:
        sys.exit(f"content: error: {error}")
    if changes:
        print(f"content: {changes} files updated")


if __name__ == "__main__":
    main()

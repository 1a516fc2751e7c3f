"""Builds the game's resources: python3 -m art --out build/resources"""

import argparse
import sys
from pathlib import Path

from .pipeline import BuildError
from .pipeline.build import build, discover


def main():
    parser = argparse.ArgumentParser(prog="python3 -m art", description="Builds the game's resources.")
    parser.add_argument("--out", required=True, type=Path, metavar="DIR", help="the folder to build into")
    parser.add_argument("--only", metavar="TEXT", help="build only the areas whose module name holds TEXT")
    options = parser.parse_args()
    try:
        written = build(discover(options.only), options.out, partial=bool(options.only))
    except BuildError as error:
        sys.exit("\n".join(f"art: error: {line}" for line in str(error).splitlines()))
    print(f"art: {len(written)} files rebuilt" if written else "art: up to date")


if __name__ == "__main__":
    main()

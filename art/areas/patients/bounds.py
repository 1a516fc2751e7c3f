"""The boxes (left, top, right, bottom) that SVG shapes cover."""

import functools
import math
import re

NUMBER = r"-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?"
ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "C": 6, "A": 7}
STEPS = [step / 12 for step in range(13)]


def numbers(text):
    """Every number in the text."""
    return [float(found) for found in re.findall(NUMBER, text)]


def box_of(points):
    """The box around the points."""
    xs, ys = zip(*points)
    return min(xs), min(ys), max(xs), max(ys)


def corners(box):
    """The four corners of a box."""
    return [(x, y) for x in box[::2] for y in box[1::2]]


def union(boxes):
    """The box around the boxes, or None for none."""
    points = [point for box in boxes if box for point in corners(box)]
    return box_of(points) if points else None


def overlap(a, b):
    """What two boxes share, or None."""
    if not (a and b):
        return None
    box = max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3])
    return box if box[0] < box[2] and box[1] < box[3] else None


def grown(box, margin):
    """The box with a margin all round."""
    return box[0] - margin, box[1] - margin, box[2] + margin, box[3] + margin


def bezier(controls, t):
    """The point at t, from 0 to 1, along a curve of any degree."""
    while len(controls) > 1:
        controls = [(ax + (bx - ax) * t, ay + (by - ay) * t)
                    for (ax, ay), (bx, by) in zip(controls, controls[1:])]
    return controls[0]


def split(controls, t):
    """The controls of the two pieces of a curve of any degree, cut at t."""
    before, after = [controls[0]], [controls[-1]]
    while len(controls) > 1:
        controls = [(ax + (bx - ax) * t, ay + (by - ay) * t)
                    for (ax, ay), (bx, by) in zip(controls, controls[1:])]
        before.append(controls[0])
        after.insert(0, controls[-1])
    return before, after


def _arc(start, rx, ry, _, large, sweep, *end):
    """Points along an upright elliptical arc."""
    dx, dy = (end[0] - start[0]) / (2 * rx), (end[1] - start[1]) / (2 * ry)
    reach = math.sqrt(max(0, 1 / (dx * dx + dy * dy) - 1)) * (1 if large != sweep else -1)
    cx, cy = -dy * reach, dx * reach
    first = math.atan2(-dy - cy, -dx - cx)
    turn = (math.atan2(dy - cy, dx - cx) - first) % math.tau - (0 if sweep else math.tau)
    return [(start[0] + (dx + cx + math.cos(first + turn * t)) * rx,
             start[1] + (dy + cy + math.sin(first + turn * t)) * ry) for t in STEPS]


def _segment(command, start, values):
    """Points along one piece of a path, the last being its end."""
    x, y = start if command.islower() else (0, 0)
    if command in "Hh":
        return [(x + values[0], start[1])]
    if command in "Vv":
        return [(start[0], y + values[0])]
    if command in "Aa":
        return _arc(start, *values[:5], x + values[5], y + values[6])
    controls = [(x + dx, y + dy) for dx, dy in zip(values[::2], values[1::2])]
    return controls if len(controls) == 1 else [bezier([start, *controls], t) for t in STEPS]


@functools.cache
def path_box(d):
    """The box of path data made of the commands in ARGUMENTS, and Z."""
    points = [(0, 0)]
    for command, text in re.findall(r"([A-Ya-df-y])([^A-Za-df-z]*)", d):
        values, count = numbers(text), ARGUMENTS[command.upper()]
        for first in range(0, len(values), count):
            points += _segment(command, points[-1], values[first:first + count])
    return box_of(points[1:])


def transformed(box, transform):
    """The box after an SVG transform made of translate, rotate and scale."""
    points = corners(box)
    for name, text in reversed(re.findall(r"(\w+)\(([^)]*)\)", transform)):
        a, b = (numbers(text) * 2)[:2]
        if name == "rotate":
            cos, sin = math.cos(math.radians(a)), math.sin(math.radians(a))
            points = [(x * cos - y * sin, x * sin + y * cos) for x, y in points]
        else:
            points = [(x * a, y * b) if name == "scale" else (x + a, y + b) for x, y in points]
    return box_of(points)

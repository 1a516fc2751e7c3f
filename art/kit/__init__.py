"""The visual style: one palette, SVG helpers and the shapes that several areas share."""

"""The five open mouths, with a group for every illness."""

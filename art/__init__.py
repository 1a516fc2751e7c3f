"""The sources of every picture, layout, particle file, skeleton, sound and text of the game."""

"""The trays and layouts of each treatment game, one module a game."""

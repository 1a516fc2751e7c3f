"""Every sound of the game. Tuned effects keep to C major, the key of the music they play over."""

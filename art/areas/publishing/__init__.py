"""The panels that suggest other apps, the exit dialog, the rating prompt and the sample apps."""

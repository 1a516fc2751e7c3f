"""The pictures and layouts of the modules that no screen opens."""

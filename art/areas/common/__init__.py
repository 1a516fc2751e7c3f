"""What every screen shares: logo, button bar, dialogs, hints, particles, texts and the pages for parents."""

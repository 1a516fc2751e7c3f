"""The eight patients: the cast, the head and body they share, and every screen they appear on."""

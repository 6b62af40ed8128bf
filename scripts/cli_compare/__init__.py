"""Two builds of lorvane-cli run on the same commands and inputs, and what they
wrote compared (scripts/compare_cli.py)."""

## palette: the command palette.

# en: 5dd64c84 reviewed: no
# EN: The scenario on screen, as a PDF, Word or Markdown file
palette--action--report = Le scénario à l’écran, en fichier PDF, Word ou Markdown

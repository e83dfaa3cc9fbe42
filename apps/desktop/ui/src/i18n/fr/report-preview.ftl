## report-preview: the live preview of the report dialog.

# en: 065087e9 reviewed: no
# EN: Live preview · page {page} of {pages}
report-preview--page = Aperçu en direct · page { $page } sur { $pages }

# en: 7e42b06f reviewed: no
# EN: Live preview
report-preview--label = Aperçu en direct

# en: 8570fe3a reviewed: no
# EN: Zoom out
report-preview--zoom-out = Réduire

# en: 7aa814a5 reviewed: no
# EN: Fit the page to the width ({shortcut})
report-preview--zoom-fit = Ajuster la page à la largeur ({ $shortcut })

# en: a3583899 reviewed: no
# EN: Zoom in
report-preview--zoom-in = Agrandir

# en: ebfbcb00 reviewed: no
# EN: These are the PDF's pages. The Word document holds the same sections in the same order; Word lays out its own pages.
report-preview--docx = Voici les pages du PDF. Le document Word contient les mêmes sections dans le même ordre{"\u202F"}; Word met lui-même en page.

# en: 8a6e4f9a reviewed: no
# EN: These are the PDF's pages. The Markdown file holds the same sections in the same order, with the figure in an SVG file beside it.
report-preview--markdown = Voici les pages du PDF. Le fichier Markdown contient les mêmes sections dans le même ordre, avec la figure dans un fichier SVG à côté.

# en: 2f856c52 reviewed: no
# EN: Drawing the preview…
report-preview--drawing = Dessin de l’aperçu…

# en: b59805a1 reviewed: no
# EN: Report preview, page {page}
report-preview--page-alt = Aperçu du rapport, page { $page }

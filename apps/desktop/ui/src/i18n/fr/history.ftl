## history: times in the calculation history.

# en: 62e1e985 reviewed: no
# EN: {count} h ago
history--hours = il y a { $count } h

# en: a715ef0f reviewed: no
# EN: just now
history--just-now = à l’instant

# en: 58069249 reviewed: no
# EN: {count} min ago
history--minutes = il y a { $count } min

## param-value: entered values in words.

# en: 62366ffa reviewed: no
# EN: no
param-value--no = non

# en: 4e9f3590 reviewed: no
# EN: yes
param-value--yes = oui

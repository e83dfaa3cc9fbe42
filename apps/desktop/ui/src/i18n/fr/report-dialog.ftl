## report-dialog: texts the report dialog shares with the result sheet.

# en: dd5833fc reviewed: no
# EN: every input, with its status
report-dialog--section--assumptions--note = chaque donnée, avec son statut

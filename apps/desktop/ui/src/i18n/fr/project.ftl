## project: the open project.

# en: d10a00bd reviewed: no
# EN: Untitled project
project--untitled = Projet sans titre

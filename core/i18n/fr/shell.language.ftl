## shell.language: the choice of the interface language.

# EN: `{language}` is not a language of this build
shell--language--unknown = `{ $language }` n’est pas une langue de cette version

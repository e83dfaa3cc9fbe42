## shell.command: the command layer's own answers.

# EN: `{command}` is not available in this build yet
shell--command--unavailable = `{ $command }` n’est pas encore disponible dans cette version

## shell.validation-report: exporting the Validation Report.

# EN: Ulvarn {version} validation report {date}.pdf
shell--validation-report--file-name = Ulvarn { $version } rapport de validation { $date }.pdf

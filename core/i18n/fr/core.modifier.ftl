## core.modifier: refusals of the catalogue when it resolves the modifiers of a request.

# EN: the `{a}` and `{b}` modifiers cannot be combined: {reason}
core--modifier--refusal--conflict = les modificateurs `{ $a }` et `{ $b }` ne peuvent pas être combinés{"\u202F"}: { $reason }

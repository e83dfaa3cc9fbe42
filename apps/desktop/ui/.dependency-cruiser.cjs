// The import rules of the front end, checked by dependency-cruiser
// (scripts/test runs it next to tsc; `npm run imports` here):
//
//   main.tsx → frame → views → ui → state → bridge, display → records, i18n, legal, styles
//
// A file of src/ imports from its own folder and from the folders after its
// level, never from a folder before it nor from another folder of its own
// level. Type-only imports count like the others, and tests follow the rules
// of the folder they sit in.
//   main.tsx  the page's entry: the stored appearance, then the frame
//   frame     the window's frame: root view, sidebar, top bar, menus, prompts
//   views     the pages the frame shows, and the sections it moves between
//   ui        the shared widgets and small page helpers (icons, buttons,
//             shortcuts, clipboard), which may read the state
//   state     the store and all that the pages read and change; it draws
//             nothing
//   bridge    the command interface and its transport to the shell
//   display   how values, titles, ticks and curves are written on the page
//   records   the JSON records that cross the command interface
//   i18n      the languages, the messages and the number formats
//   legal     the licence agreement and the privacy statement
//   styles    the style sheets
// A folder of src/ that is not in the order is refused, so that a new one is
// placed before it is used. No module of src/ may import itself back through
// others.

const levels = [
  ['main.tsx'],
  ['frame'],
  ['views'],
  ['ui'],
  ['state'],
  ['bridge', 'display'],
  ['records', 'i18n', 'legal', 'styles'],
];

// The path pattern of one or more folders (or files) of src/.
const under = (...names) => `^src/(${names.map((n) => n.replaceAll('.', '\\.')).join('|')})($|/)`;

// One rule a folder: nothing from a folder before it or beside it (the entry
// alone has none).
const order = levels.flatMap((level, rank) =>
  level.flatMap((name) => {
    const above = levels.slice(0, rank + 1).flat().filter((other) => other !== name);
    const below = levels.slice(rank + 1).flat();
    if (above.length === 0) return [];
    return {
      name: `${name}-imports-only-below`,
      comment: below.length ? `${name} imports only from ${below.join(', ')}` : `${name} imports nothing else of src/`,
      severity: 'error',
      from: { path: under(name) },
      to: { path: under(...above) },
    };
  }),
);

module.exports = {
  forbidden: [
    ...order,
    {
      name: 'no-cycle',
      comment: 'a module that imports itself back through others',
      severity: 'error',
      from: { path: '^src/' },
      to: { circular: true },
    },
    {
      name: 'folder-in-the-order',
      comment: 'a file of src/ outside the folders of the order',
      severity: 'error',
      from: { path: '^src/', pathNot: under(...levels.flat()) },
      to: {},
    },
    {
      name: 'to-folder-in-the-order',
      comment: 'an import of a file of src/ outside the folders of the order',
      severity: 'error',
      from: {},
      to: { path: '^src/', pathNot: under(...levels.flat()) },
    },
    {
      name: 'resolved',
      comment: 'an import the check cannot follow, whose own imports it would miss',
      severity: 'error',
      from: { path: '^src/' },
      to: { couldNotResolve: true },
    },
  ],
  options: {
    doNotFollow: { path: 'node_modules' },
    // TypeScript 7 has no compiler interface for dependency-cruiser to parse
    // with; Babel reads the sources instead (see the file).
    babelConfig: { fileName: 'tools/imports_only.babel.cjs' },
    enhancedResolveOptions: {
      extensions: ['.ts', '.tsx', '.js', '.mjs'],
      conditionNames: ['import', 'module', 'browser', 'default'],
      exportsFields: ['exports'],
      mainFields: ['module', 'main', 'types'],
    },
  },
};

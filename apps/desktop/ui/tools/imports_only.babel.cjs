// How dependency-cruiser reads the front end's TypeScript (see
// .dependency-cruiser.cjs). dependency-cruiser parses TypeScript through the
// compiler's JavaScript interface, which TypeScript 7 no longer has; it can
// hand each file to Babel instead. Babel parses the file (TypeScript and JSX
// syntax) and this plugin keeps only what names another module: the import
// declarations, the re-exports and the dynamic imports, type-only ones made
// plain so that a type import counts like any other. What remains is plain
// JavaScript that dependency-cruiser reads itself.

function imports_only({ types: t }) {
  const plain = (node) => {
    node.importKind = node.exportKind = 'value';
    for (const specifier of node.specifiers ?? []) specifier.importKind = specifier.exportKind = 'value';
    return node;
  };
  return {
    visitor: {
      Program(program) {
        const kept = [];
        program.traverse({
          ImportDeclaration(path) {
            kept.push(plain(path.node));
            path.skip();
          },
          ExportNamedDeclaration(path) {
            if (path.node.source) kept.push(plain(t.exportNamedDeclaration(null, path.node.specifiers, path.node.source)));
          },
          ExportAllDeclaration(path) {
            kept.push(plain(path.node));
          },
          CallExpression(path) {
            if (t.isImport(path.node.callee)) kept.push(t.expressionStatement(t.callExpression(t.import(), path.node.arguments)));
          },
        });
        program.node.body = kept;
        program.node.directives = [];
      },
    },
  };
}

module.exports = {
  babelrc: false,
  configFile: false,
  parserOpts: { plugins: ['typescript', 'jsx'] },
  plugins: [imports_only],
};

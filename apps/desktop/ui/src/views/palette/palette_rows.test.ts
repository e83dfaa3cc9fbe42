import { describe, expect, it } from 'vitest';
import { method_summary as method } from '../../state/method_fixture';
import { offered_actions } from '../../state/menu_state';
import { palette_actions } from './palette_actions';
import { type PaletteScenario, type Row, type Scope, next_scope, palette_groups } from './palette_rows';

// Eight methods about means, one with a synonym, and one about survival.
const catalogue = [
  ...Array.from({ length: 7 }, (_, i) => method(`means-${i}`, { title: `Means test ${i}` })),
  method('anova', { title: 'One-way analysis of variance', synonyms: ['Means of several groups', 'F test'] }),
  method('log-rank', { title: 'Log-rank test', module_title: 'Survival', synonyms: ['Mantel–Cox test'] }),
];
const scenarios: PaletteScenario[] = [
  { id: 'primary', name: 'Primary analysis', colour: 'teal', method: 'Means test 0', method_id: 'means-0', answer: null, on_screen: true, primary: true },
  { id: 'b', name: 'Pessimistic', colour: 'violet', method: 'Log-rank test', method_id: 'log-rank', answer: null, on_screen: false, primary: false },
];
const actions = palette_actions(
  offered_actions({ view: 'calculate', method_open: true, computing: false, has_result: true, validating: false, appearance: 'light' }),
  true,
  120,
);

function shape(query: string, scope: Scope) {
  return palette_groups({ query, scope, catalogue, scenarios, actions }).map((g) => [g.id, g.rows.map(key)]);
}

function key(row: Row): string {
  switch (row.kind) {
    case 'method':
      return row.match.method.id;
    case 'more':
      return `more ${row.count}`;
    case 'scenario':
      return row.scenario.id;
    case 'action':
      return row.action.id;
    case 'place':
      return `go-${row.section.view}`;
    case 'navigator':
      return 'navigator';
  }
}

const PLACES = ['go-home', 'go-catalogue', 'go-scenarios', 'go-validation', 'go-settings'];

describe('the palette', () => {
  it('shows the scenarios, the suggested actions and the places before anything is typed', () => {
    expect(shape('', 'all')).toEqual([
      ['project', ['primary', 'b']],
      ['actions', ['calculate', 'add-scenario', 'report', 'validate', 'inspector']],
      ['places', PLACES],
    ]);
  });

  it('shows six methods and "All N in the Catalogue" in Everything, and always the navigator', () => {
    const groups = palette_groups({ query: 'means', scope: 'all', catalogue, scenarios, actions });
    expect(groups.map((g) => g.id)).toEqual(['methods', 'project', 'unsure']);
    expect(groups[0].rows.map(key)).toEqual(['means-0', 'means-1', 'means-2', 'means-3', 'means-4', 'means-5', 'more 8']);
    expect(groups[0].count).toEqual({ count: 8, total: 9 });
    // The title's word ranks above the synonym's.
    expect(shape('means', 'methods')[0][1].slice(-1)).toEqual(['anova']);
  });

  it('brings a method by its synonym, the synonym named', () => {
    const groups = palette_groups({ query: 'mantel', scope: 'all', catalogue, scenarios, actions });
    const first = groups[0].rows[0];
    expect(first.kind === 'method' && [first.match.method.id, first.match.synonyms]).toEqual(['log-rank', ['Mantel–Cox test']]);
  });

  it.each([
    ['', 'methods', [['methods', catalogue.map((m) => m.id)], ['unsure', ['navigator']]]],
    ['', 'actions', [
      ['actions', ['calculate', 'add-scenario', 'report', 'validate', 'inspector', 'project-new', 'project-open', 'project-save', 'project-save-as', 'appearance-dark', 'appearance-system']],
      ['places', PLACES],
    ]],
    ['', 'project', [['project', ['primary', 'b']]]],
    ['pessi', 'project', [['project', ['b']]]],
    ['save file', 'actions', [['actions', ['project-save', 'project-save-as']]]],
    ['zzz', 'project', []],
  ] as const)('for "%s" in %s lists its groups', (query, scope, groups) => {
    expect(shape(query, scope)).toEqual(groups);
  });

  it('cycles its scopes with Tab and back with Shift+Tab', () => {
    const forth: Scope[] = ['all'];
    for (let i = 0; i < 4; i++) forth.push(next_scope(forth.at(-1)!, false));
    expect(forth).toEqual(['all', 'methods', 'actions', 'project', 'all']);
    expect(next_scope('all', true)).toBe('project');
    expect(next_scope('methods', true)).toBe('all');
  });

  it('names the inspector action by whether it shows and counts the examples', () => {
    const hidden = palette_actions(['inspector', 'validate'], false, 1234);
    expect(hidden.map((a) => [a.label, a.keys])).toEqual([
      ['Show the inspector', 'option-I'],
      ['Run every published example', 'shift-R'],
    ]);
    expect(hidden[1].detail).toBe('Validation · 1,234 examples on this machine');
  });
});

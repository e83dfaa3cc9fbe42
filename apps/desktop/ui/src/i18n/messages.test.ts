import { afterEach, describe, expect, it } from 'vitest';
import { set_current_language } from './language';
import { fill_english, render_message, render_message_in, render_message_with_elements, replace_french_catalogue } from './messages';

afterEach(() => {
  replace_french_catalogue(null);
  set_current_language('en');
});

describe('the message renderer', () => {
  it.each([
    ['{{count}} {count}', { count: 3 }, '{count} 3'],
    ['{a} and {b}', { a: 'x' }, 'x and {b}'],
    ['{_id2} {2x}', { _id2: 'y', '2x': 'z' }, 'y {2x}'],
    ['no placeholder', { x: 1 }, 'no placeholder'],
    ['}} alone {{', {}, '} alone {'],
  ])('fills the English %j with %j as %j', (english, args, text) => {
    expect(fill_english(english, args)).toBe(text);
  });

  it('renders the French text of the compiled catalogue, and English in English', () => {
    expect(render_message_in('fr', 'status.saved', 'Saved to {path}', { path: '/a.sorvelt' })).toBe(
      'Enregistré dans /a.sorvelt',
    );
    expect(render_message_in('en', 'status.saved', 'Saved to {path}', { path: '/a.sorvelt' })).toBe(
      'Saved to /a.sorvelt',
    );
    set_current_language('fr');
    expect(render_message('project.untitled', 'Untitled project')).toBe('Projet sans titre');
  });

  it('falls back to the English text when the French one is missing, empty or fails', () => {
    replace_french_catalogue(
      ['only-attribute =', '    .title = Titre', 'needs-name = Bonjour { $name }', 'plain = Bonjour'].join('\n'),
    );
    expect(render_message_in('fr', 'absent.key', 'Hello {name}', { name: 'Ada' })).toBe('Hello Ada');
    expect(render_message_in('fr', 'only-attribute', 'Title')).toBe('Title');
    expect(render_message_in('fr', 'needs-name', 'Hello {name}')).toBe('Hello {name}');
    expect(render_message_in('fr', 'needs-name', 'Hello {name}', { name: 'Ada' })).toBe('Bonjour Ada');
    expect(render_message_in('fr', 'plain', 'Hello')).toBe('Bonjour');
  });

  // French writes « de » before a consonant and « d’ » before a vowel, an
  // accented or capital one included.
  it.each([
    ['form.variant', '{group} expressed as', { group: 'Événements' }, 'Saisie d’Événements'],
    ['form.variant', '{group} expressed as', { group: 'Taille de l’effet' }, 'Saisie de Taille de l’effet'],
    ['history.variant', '{group} expressed as {variant}', { group: 'Effet', variant: 'deux médianes' }, 'Saisie d’Effet\u202F: deux médianes'],
    ['refusal.no-solution', 'No {target} for these values', { target: 'effet détectable' }, 'Pas d’effet détectable pour ces valeurs'],
    ['refusal.no-solution', 'No {target} for these values', { target: 'puissance' }, 'Pas de puissance pour ces valeurs'],
  ])('elides « de » in %s: %j', (key, english, args, french) => {
    expect(render_message_in('fr', key, english, args)).toBe(french);
  });

  it('writes no isolation marks around French arguments', () => {
    expect(render_message_in('fr', 'topbar.engine', 'engine {version}', { version: '2.0.1' })).toBe('moteur 2.0.1');
  });

  it('cuts a message with element placeholders into its text pieces and elements', () => {
    const elements = { name: { bold: 'Trial' }, path: { mono: '/p' } };
    expect(
      render_message_with_elements('absent.key', '{name} was kept at {when} (from {path}).', elements, { when: '10:02' }),
    ).toEqual([elements.name, ' was kept at 10:02 (from ', elements.path, ').']);
    set_current_language('fr');
    const french = render_message_with_elements(
      'recovery.body.one.path',
      'Ulvarn closed before {name} was saved. Its unsaved state, with {scenarios} scenario, was kept at {when} (from {path}).',
      elements,
      { scenarios: 1, when: '2026-03-01 10:02' },
    );
    expect(french[0]).toBe('Ulvarn s’est fermé avant l’enregistrement de ');
    expect(french[1]).toBe(elements.name);
    expect(french.at(-2)).toBe(elements.path);
    expect(french.at(-1)).toBe(').');
  });
});

import { afterEach, describe, expect, it } from 'vitest';
import { set_current_language } from '../i18n/language';
import { dialog_status_text, parse_command_error, unopened_project, unsealed_plan } from './errors';

afterEach(() => set_current_language('en'));

describe('parse_command_error', () => {
  it.each([
    // The record's reason comes first, then its detail, then its kind.
    [{ kind: 'invalid_parameter', param_id: 'sd', reason: 'must be positive' }, 'must be positive'],
    [{ kind: 'no_solution', target: 'sample_size', detail: 'power never reaches 0.9' }, 'power never reaches 0.9'],
    [{ kind: 'unsupported_target', reason: 'not offered', detail: 'unused' }, 'not offered'],
    [{ kind: 'missing_parameter', param_id: 'alpha' }, 'missing required value: alpha'],
    [{ kind: 'unknown_method', method_id: 'x-y' }, 'unknown method x-y'],
    [{ kind: 'unknown_modifier', modifier_id: 'zzz' }, 'unknown modifier zzz'],
    [
      { kind: 'modifier_not_admitted', method_id: 'means-one-sample', modifier_id: 'dropout' },
      'means-one-sample does not admit the dropout modifier',
    ],
    [{ kind: 'unknown_parameterisation', group: 'effect', variant: 'ratio' }, 'unknown way of entering effect: ratio'],
    [{ kind: 'unknown_parameterisation', group: 'effect', variant: null }, 'unknown way of entering effect'],
    [{ kind: 'cancelled' }, 'the calculation was cancelled'],
    [{ kind: 'something_new', x: 1 }, '{"kind":"something_new","x":1}'],
  ])('gives %j the message %j, keeping its fields', (record, message) => {
    const parsed = parse_command_error(JSON.stringify(record));
    expect(parsed).toEqual({ ...record, message });
  });

  it.each([
    ['open cancelled', { message: 'open cancelled' }],
    ['`save_project` is not available in this build yet', { message: '`save_project` is not available in this build yet' }],
    ['[1, 2]', { message: '[1, 2]' }],
    ['42', { message: '42' }],
  ])('gives the plain text %j its own message', (text, record) => {
    expect(parse_command_error(text)).toEqual(record);
  });

  it('gives any other value its text form', () => {
    expect(parse_command_error(new Error('lost'))).toEqual({ message: 'Error: lost' });
    expect(parse_command_error(undefined)).toEqual({ message: 'undefined' });
  });

  it('renders the messages it makes in the interface language', () => {
    set_current_language('fr');
    expect(parse_command_error('{"kind":"cancelled"}')).toEqual({ kind: 'cancelled', message: 'le calcul a été annulé' });
    expect(parse_command_error('{"kind":"missing_parameter","param_id":"n"}').message).toBe(
      'valeur requise manquante\u202f: n',
    );
  });
});

describe('dialog_status_text', () => {
  it.each([
    ['save cancelled', 'en', 'save cancelled'],
    ['save cancelled', 'fr', 'enregistrement annulé'],
    ['open cancelled', 'fr', 'ouverture annulée'],
    ['export cancelled', 'fr', 'export annulé'],
    ['Save cancelled', 'fr', 'Save cancelled'],
    ['the disk is full', 'fr', 'the disk is full'],
  ] as const)('of %j in %s is %j', (error, lang, text) => {
    set_current_language(lang);
    expect(dialog_status_text(error)).toBe(text);
  });
});

describe('unopened_project', () => {
  const record = { kind: 'project_not_opened', file: 'Trial.sorvelt', path: '/p/Trial.sorvelt', cause: 'damaged', detail: 'project file I/O failed: Not a zip archive' };
  it.each([
    ['a file that did not open', JSON.stringify(record), record],
    ['a newer file', JSON.stringify({ ...record, cause: 'newer' }), { ...record, cause: 'newer' }],
    ['a cause it does not know', JSON.stringify({ ...record, cause: 'other' }), null],
    ['a record without its file', JSON.stringify({ ...record, file: 3 }), null],
    ['a computation error', JSON.stringify({ kind: 'cancelled' }), null],
    ['a closed dialog', 'open cancelled', null],
  ])('reads %s', (_, text, expected) => {
    expect(unopened_project(text)).toEqual(expected);
  });
});

describe('unsealed_plan', () => {
  const record = { kind: 'plan_not_sealed', reason: 'with one more seal, the project takes more than 16 MiB in all' };
  it.each([
    ['a seal refused', JSON.stringify(record), record],
    ['a record without its reason', JSON.stringify({ kind: 'plan_not_sealed' }), null],
    ['a file that did not open', JSON.stringify({ kind: 'project_not_opened', detail: 'x' }), null],
    ['a plain failure', 'the plan was not sealed: x', null],
  ])('reads %s', (_, text, expected) => {
    expect(unsealed_plan(text)).toEqual(expected);
  });
});

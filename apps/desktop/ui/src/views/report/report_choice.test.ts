import { describe, expect, it } from 'vitest';
import { default_choice } from '../../state/report_request';
import {
  REPORT_CHOICE_KEY,
  fit_zoom,
  page_in_view,
  preview_choice,
  read_choice,
  write_choice,
  zoom_in,
  zoom_out,
} from './report_choice';

function storage(text: string | null) {
  const items = new Map<string, string>(text === null ? [] : [[REPORT_CHOICE_KEY, text]]);
  return { getItem: (k: string) => items.get(k) ?? null, setItem: (k: string, v: string) => void items.set(k, v) };
}

describe('the remembered report choice', () => {
  it('starts with PDF, every section, Vancouver and the interface language', () => {
    expect(read_choice('fr', storage(null))).toEqual(default_choice('fr'));
    expect(default_choice('fr')).toMatchObject({ format: 'pdf', citationStyle: 'vancouver', language: 'fr' });
    expect(Object.values(default_choice('en').sections)).toEqual([true, true, true, true, true, true]);
  });

  it('comes back as it was written', () => {
    const store = storage(null);
    const choice = { ...default_choice('en'), format: 'docx' as const, citationStyle: 'apa' as const, language: 'fr' as const };
    choice.sections = { ...choice.sections, validation: false };
    write_choice(choice, 'en', store);
    expect(read_choice('en', store)).toEqual(choice);
  });

  it.each([
    ['French chosen under English, the interface still English', 'fr', 'en', 'en', 'fr'],
    ['French chosen under French, the interface switched to English', 'fr', 'fr', 'en', 'en'],
    ['English chosen under French, the interface switched to English', 'en', 'fr', 'en', 'en'],
    ['English chosen under French, the interface still French', 'en', 'fr', 'fr', 'en'],
  ] as const)('keeps the report language while the interface keeps its own: %s', (_, chosen, under, now, expected) => {
    const store = storage(null);
    write_choice({ ...default_choice(under), format: 'docx', language: chosen }, under, store);
    expect(read_choice(now, store)).toMatchObject({ format: 'docx', language: expected });
  });

  it('takes the interface language over a report language stored without the one it was chosen under', () => {
    expect(read_choice('en', storage('{"format":"docx","language":"fr"}'))).toMatchObject({ format: 'docx', language: 'en' });
  });

  it.each([
    ['an unknown format and a section stored as text', '{"format":"odt","sections":{"curve":"no","validation":false},"citationStyle":"harvard","language":"de"}', { format: 'pdf', citationStyle: 'harvard', language: 'en', curve: true, validation: false }],
    ['text that is not JSON', '{format', { format: 'pdf', citationStyle: 'vancouver', language: 'en', curve: true, validation: true }],
    ['a JSON number', '12', { format: 'pdf', citationStyle: 'vancouver', language: 'en', curve: true, validation: true }],
    ['markdown without sections', '{"format":"markdown","sections":null}', { format: 'markdown', citationStyle: 'vancouver', language: 'en', curve: true, validation: true }],
  ])('falls back field by field for %s', (_, text, expected) => {
    const choice = read_choice('en', storage(text));
    expect({
      format: choice.format,
      citationStyle: choice.citationStyle,
      language: choice.language,
      curve: choice.sections.curve,
      validation: choice.sections.validation,
    }).toEqual(expected);
  });

  it('previews without the curve or the grid that is not on screen', () => {
    const sections = preview_choice(default_choice('en'), false, true).sections;
    expect([sections.curve, sections.sensitivity]).toEqual([false, true]);
    expect(preview_choice(default_choice('en'), true, false).sections.sensitivity).toBe(false);
  });
});

describe('the preview pane', () => {
  it.each([
    [643.28, 1],
    [536.1, 0.82],
    [100, 0.3],
  ])('fits a pane %f px wide at %f', (width, zoom) => {
    expect(fit_zoom(width)).toBeCloseTo(zoom, 2);
  });

  it.each([
    [0.82, 'in', 0.9],
    [0.9, 'in', 1],
    [2, 'in', 2],
    [0.5, 'out', 0.5],
    [0.82, 'out', 0.75],
    [0.9005, 'out', 0.75],
  ] as const)('from %f zooming %s goes to %f', (from, way, to) => {
    expect(way === 'in' ? zoom_in(from) : zoom_out(from)).toBe(to);
  });

  it.each([
    [0, 600, 1, 3, 1],
    [700, 600, 1, 3, 2],
    [5000, 600, 1, 3, 3],
    [0, 600, 1, 0, 1],
  ])('at scroll %d in a pane %d high at zoom %d of %d pages reads page %d', (top, height, zoom, pages, page) => {
    expect(page_in_view(top, height, zoom, pages)).toBe(page);
  });
});

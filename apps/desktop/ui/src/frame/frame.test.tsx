// @vitest-environment happy-dom
// Pieces of the frame drawn over the page's own store, its commands fake.
import { render } from 'preact';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AppStore } from '../state/app_store';
import { answer_last, each_test_fresh, fake, opened, scenario, settle, started } from '../state/flow_fixture';
import { ProjectBlock } from './project_block';
import { ResultStatus } from './result_status';

each_test_fresh();

let root: HTMLElement;
beforeEach(() => {
  root = document.createElement('div');
  document.body.appendChild(root);
});
afterEach(() => {
  render(null, root);
  root.remove();
});

// A project file that holds the name given, itself named ".sorvelt"
// alone, so that the project takes the name the file holds.
async function opened_named(store: AppStore, name: string): Promise<void> {
  fake.api.openProject.mockResolvedValueOnce({ path: '/p/.sorvelt', name, scenarios: [scenario()] });
  await store.open_project_file();
  await settle();
}

// The project saved as a file of the name given, which it then takes.
async function saved_as(store: AppStore, name: string): Promise<void> {
  Object.assign(fake.api, { saveProject: vi.fn(async () => `/p/${name}.sorvelt`) });
  await store.save_project_as();
  await settle();
}

// How many units of text the project's name field takes, as the page draws
// it now; null for no bound.
function field_bound(store: AppStore): string | null {
  render(<ProjectBlock store={store} />, root);
  return root.querySelector('[data-testid="project-name"]')!.getAttribute('maxlength');
}

describe("the project name's field", () => {
  // One page opening each project in turn, as the bound comes and goes: a
  // name read longer than one types, which only a file gives, takes every
  // key, however it is edited since, and so does a longer name a save took
  // from its file's name; any other, 120 units of text.
  it('takes 120 units of a name, and every key of a longer name a file gave', async () => {
    const store = await started();
    await settle();
    expect(field_bound(store)).toBe('120');
    const lengthened = async () => {
      await opened_named(store, 'n'.repeat(1000));
      store.set_project_name('n'.repeat(1001));
    };
    const steps: [string, () => Promise<void>, string | null][] = [
      ['saved as a file named in 150 characters', () => saved_as(store, 's'.repeat(150)), null],
      ['a name of 120 characters', () => opened_named(store, 'n'.repeat(120)), '120'],
      ['a name of 121', () => opened_named(store, 'n'.repeat(121)), null],
      ['that name shortened', async () => store.set_project_name('n'.repeat(20)), null],
      ['a short name', () => opened_named(store, 'Trial'), '120'],
      ['61 characters beyond the first plane, 122 units', () => opened_named(store, '\u{1F600}'.repeat(61)), null],
      ['a name of 1,000 lengthened', lengthened, null],
    ];
    for (const [step, act, bound] of steps) {
      await act();
      expect([step, field_bound(store)]).toEqual([step, bound]);
    }
    // What a file does not take anew is said, not refused key by key.
    expect(root.querySelector('[data-testid="project-name-over-bound"]')?.textContent).toMatch(/^This name has 1,001 characters/);
  });
});

// The status as the top bar draws it now: its state and its words, before
// the note that the page recalculates as one types.
function status(store: AppStore): { state: string | null; text: string } {
  render(<ResultStatus store={store} />, root);
  const shown = root.querySelector('[data-testid="result-status"]')!;
  return { state: shown.getAttribute('data-state'), text: (shown.textContent ?? '').split(' · ')[0] };
}

// An answer calculated in English, on the sheet, then asked for again as
// the page takes French; `answered` gives this release's answer to it.
async function asked_again_in_french(answered: (store: AppStore) => Promise<void>): Promise<AppStore> {
  const store = await started();
  await opened(store, [scenario({ difference: { kind: 'real', value: 0.5 } })]);
  store.flow.calculate();
  await answer_last();
  expect(status(store)).toEqual({ state: 'current', text: 'Up to date with the form' });
  store.set_preferences({ language: 'fr' });
  await settle();
  await answered(store);
  expect(store.state.project.answered_otherwise.primary?.held).toBe(store.state.form.result);
  return store;
}

const refused = JSON.stringify({ kind: 'no_solution', quantity: 'difference', detail: 'la puissance visée ne dépasse pas le seuil' });

describe('the status of an answer shown as stored', () => {
  // The form asks for the request of the answer on the sheet, which this
  // release answers with other numbers or refuses: the status says so, in
  // the page's language, and never that the sheet is up to date.
  it.each([
    {
      answer: 'other numbers',
      refusal: false,
      answered: () => answer_last(65),
      fr: 'Réponse enregistrée\u202f: cette version la calcule autrement',
      en: 'Stored answer: this release calculates it otherwise',
    },
    {
      answer: 'a refusal',
      refusal: true,
      answered: async () => {
        fake.calls[1].answer.reject(refused);
        await settle();
      },
      fr: 'Réponse enregistrée\u202f: cette version refuse de la calculer',
      en: 'Stored answer: this release refuses to calculate it',
    },
  ])('says that this release answers it with $answer, in each language, until it is calculated again', async ({ refusal, answered, fr, en }) => {
    const store = await asked_again_in_french(answered);
    expect(status(store)).toEqual({ state: 'stored', text: fr });
    store.set_preferences({ language: 'en' });
    await settle();
    // A refusal's English words are asked for; other numbers are known.
    expect(fake.calls).toHaveLength(refusal ? 3 : 2);
    if (refusal) {
      fake.calls[2].answer.reject(refused);
      await settle();
    }
    expect(status(store)).toEqual({ state: 'stored', text: en });
    // Calculated again, the sheet holds this release's answer.
    store.flow.calculate();
    await answer_last(65);
    expect(status(store)).toEqual({ state: 'current', text: 'Up to date with the form' });
  });
});

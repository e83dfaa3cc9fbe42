// @vitest-environment happy-dom
// Pieces of the frame drawn over the page's own store, its commands fake.
import { render } from 'preact';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AppStore } from '../state/app_store';
import { each_test_fresh, fake, scenario, settle, started } from '../state/flow_fixture';
import { ProjectBlock } from './project_block';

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

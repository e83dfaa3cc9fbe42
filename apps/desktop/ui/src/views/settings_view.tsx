// The settings view: the preferences (language, appearance, expert mode,
// calculating on open, field help), this installation, the privacy
// statement and the acknowledgements of what the program is built with.
// Every change is stored at once and takes effect at once.

import type { ComponentChildren } from 'preact';
import { useEffect, useRef, useState } from 'preact/hooks';
import { CommandApi } from '../bridge/command_api';
import type { Acknowledgements } from '../records/records';
import { system_language } from '../i18n/language';
import { render_message, render_message_with_elements } from '../i18n/messages';
import { format_count } from '../i18n/numbers';
import type { AppStore } from '../state/app_store';
import type { Appearance, Preferences } from '../state/preferences';
import { Icon } from '../ui/icons';
import { prefers_reduced_motion } from '../ui/motion';
import { AppearanceThumbnail } from './appearance_thumbnail';
import { LegalTexts } from './legal_texts';

type SectionId = 'general' | 'installation' | 'privacy' | 'about';
const SECTION_IDS: readonly SectionId[] = ['general', 'installation', 'privacy', 'about'];

function section_title(id: SectionId): string {
  switch (id) {
    case 'general':
      return render_message('settings.general', 'General');
    case 'installation':
      return render_message('settings.installation', 'This installation');
    case 'privacy':
      return render_message('settings.privacy', 'Privacy');
    case 'about':
      return render_message('settings.about', 'About Ulvarn');
  }
}

// The section marked in the side list while the view scrolls: the last one
// whose top is within 96 px of the container's top, or the last one when
// the container is scrolled to its end.
function section_in_view(container: HTMLElement, sections: HTMLElement[]): number {
  if (container.scrollTop + container.clientHeight >= container.scrollHeight - 4) return sections.length - 1;
  const top = container.getBoundingClientRect().top;
  let found = 0;
  sections.forEach((section, index) => {
    if (section.getBoundingClientRect().top - top <= 96) found = index;
  });
  return found;
}

export function SettingsView({ store }: { store: AppStore }) {
  const root = useRef<HTMLDivElement>(null);
  const sections = useRef<(HTMLElement | null)[]>([]);
  const [current, setCurrent] = useState(0);
  const suspended = useRef<ReturnType<typeof setTimeout> | null>(null);

  const container = () => root.current?.closest('main') ?? null;

  useEffect(() => {
    const area = container();
    if (!area) return;
    const track = () => {
      if (suspended.current !== null) {
        // A chosen section is being scrolled to: wait until 200 ms after
        // the last scroll event.
        clearTimeout(suspended.current);
        suspended.current = setTimeout(() => (suspended.current = null), 200);
        return;
      }
      setCurrent(section_in_view(area, sections.current.filter((s): s is HTMLElement => s !== null)));
    };
    area.addEventListener('scroll', track, { passive: true });
    return () => area.removeEventListener('scroll', track);
  }, []);

  const choose = (index: number) => {
    const area = container();
    const section = sections.current[index];
    if (!area || !section) return;
    setCurrent(index);
    if (suspended.current !== null) clearTimeout(suspended.current);
    suspended.current = setTimeout(() => (suspended.current = null), 200);
    const behavior = prefers_reduced_motion() ? 'instant' : 'smooth';
    const top =
      index === 0
        ? 0
        : area.scrollTop + section.getBoundingClientRect().top - area.getBoundingClientRect().top - 16;
    area.scrollTo({ top, behavior: behavior as ScrollBehavior });
  };

  const bind = (index: number) => (element: HTMLElement | null) => {
    sections.current[index] = element;
  };

  return (
    <div ref={root} class="flex gap-10 px-4 py-8 min-[760px]:px-10" data-testid="settings-view">
      <nav
        aria-label={render_message('settings.sections', 'Settings sections')}
        class="sticky top-0 hidden w-[180px] flex-none self-start min-[1100px]:block"
      >
        {SECTION_IDS.map((id, index) => (
          <button
            key={id}
            type="button"
            class={`block w-full rounded-lg px-3 py-1.5 text-left text-[13px] ${index === current ? 'bg-brand-50 font-semibold text-brand-700' : 'text-ink-soft hover:bg-surface-2'}`}
            aria-current={index === current ? 'true' : undefined}
            onClick={() => choose(index)}
          >
            {section_title(id)}
          </button>
        ))}
      </nav>
      <div class="min-w-0 max-w-[760px] flex-1">
        <h1 class="text-[28px] font-semibold tracking-tight">{render_message('settings.title', 'Settings')}</h1>
        <Section id="general" bind={bind(0)}>
          <GeneralRows store={store} />
        </Section>
        <Section id="installation" bind={bind(1)}>
          <InstallationRows store={store} />
        </Section>
        <Section id="privacy" bind={bind(2)}>
          <div class="flex items-start gap-3 p-4">
            <span class="text-brand-600">
              <Icon name="padlock" />
            </span>
            <p class="text-[13px] leading-relaxed text-ink-soft">
              {render_message(
                'settings.privacy.explained',
                "Ulvarn makes no network calls. There is no telemetry, no account and no cloud copy: projects are the files you save, reports are the PDFs you export, and these preferences stay in this computer's app storage.",
              )}
            </p>
          </div>
        </Section>
        <Section id="about" bind={bind(3)}>
          <AboutRows store={store} />
        </Section>
      </div>
    </div>
  );
}

function Section({ id, bind, children }: { id: SectionId; bind: (e: HTMLElement | null) => void; children: ComponentChildren }) {
  return (
    <section ref={bind} class="mt-8" data-section={id}>
      <h2 class="eyebrow mb-2">{section_title(id)}</h2>
      <div class="card divide-y divide-line-soft">{children}</div>
    </section>
  );
}

function Row({ label, detail, children }: { label: string; detail?: ComponentChildren; children?: ComponentChildren }) {
  return (
    <div class="flex items-center gap-6 px-4 py-3">
      <div class="min-w-0 flex-1">
        <div class="font-medium text-ink">{label}</div>
        {detail && <div class="text-[12px] text-muted">{detail}</div>}
      </div>
      {children}
    </div>
  );
}

function Switch({ checked, label, onChange }: { checked: boolean; label: string; onChange: (on: boolean) => void }) {
  return (
    <button type="button" role="switch" class="switch" aria-checked={checked} aria-label={label} onClick={() => onChange(!checked)} />
  );
}

function GeneralRows({ store }: { store: AppStore }) {
  const preferences = store.state.preferences;
  const set = (patch: Partial<Preferences>) => store.set_preferences(patch);
  // Each language is named in itself and marked as such, the system's too.
  const system = system_language();
  const system_name = (
    <span lang={system}>{system === 'fr' ? 'Français' : 'English'}</span>
  );
  const languages: { value: Preferences['language']; label: ComponentChildren; lang?: string }[] = [
    {
      value: 'system',
      label: render_message_with_elements('settings.language.system', 'Same as the system ({language})', {
        language: system_name,
      }),
    },
    { value: 'en', label: 'English', lang: 'en' },
    { value: 'fr', label: 'Français', lang: 'fr' },
  ];
  const switches: { key: 'expert' | 'computeOnOpen' | 'helpAlways'; label: string; detail: ComponentChildren }[] = [
    {
      key: 'expert',
      label: render_message('settings.expert', 'Expert mode'),
      detail: render_message(
        'settings.expert.detail',
        'Statistical names for the fields (σ, α, ICC) and the advanced parameters every method keeps behind the plain-language form.',
      ),
    },
    {
      key: 'computeOnOpen',
      label: render_message('settings.compute-on-open', 'Calculate when a method opens'),
      detail: render_message(
        'settings.compute-on-open.detail',
        "Show the answer at the method's defaults straight away. A simulated method still waits for Calculate.",
      ),
    },
    {
      key: 'helpAlways',
      label: render_message('settings.help-always', "Show every field's help"),
      // The form's own help button, drawn as it is there: the typefaces have
      // no circled letter.
      detail: render_message_with_elements(
        'settings.help-always.detail',
        "The explanation under each field, always. Off, it opens from the {button} beside the field's name, and while the field is being edited.",
        {
          button: (
            <span class="help-dot mx-0.5 align-[-3px]" data-testid="help-dot-sample">
              i
            </span>
          ),
        },
      ),
    },
  ];
  const appearances: { value: Appearance; label: string }[] = [
    { value: 'system', label: render_message('settings.appearance.system', 'Same as the system') },
    { value: 'light', label: render_message('settings.appearance.light', 'Light') },
    { value: 'dark', label: render_message('settings.appearance.dark', 'Dark') },
  ];
  return (
    <>
      <Row
        label={render_message('settings.language', 'Language')}
        detail={render_message('settings.language.explained', "The screens, the engine's sentences and new reports.")}
      >
        <div class="seg" role="radiogroup" aria-label={render_message('settings.language', 'Language')}>
          {languages.map((option) => (
            <button
              key={option.value}
              type="button"
              role="radio"
              class="seg-item"
              lang={option.lang}
              aria-checked={preferences.language === option.value}
              onClick={() => set({ language: option.value })}
            >
              {option.label}
            </button>
          ))}
        </div>
      </Row>
      <div class="px-4 py-3">
        <div class="font-medium text-ink">{render_message('settings.appearance', 'Appearance')}</div>
        <div class="text-[12px] text-muted">
          {render_message('settings.appearance.explained', 'Light or dark, or whichever the system is in.')}
        </div>
        <div class="mt-3 flex gap-4" role="radiogroup" aria-label={render_message('settings.appearance', 'Appearance')}>
          {appearances.map((option) => {
            const checked = preferences.appearance === option.value;
            return (
              <button
                key={option.value}
                type="button"
                role="radio"
                aria-checked={checked}
                data-appearance={option.value}
                class="flex flex-col items-center gap-1.5 text-[12.5px]"
                onClick={() => set({ appearance: option.value })}
              >
                <span
                  class={`rounded-[10px] p-0.5 ${checked ? 'ring-2 ring-brand-600 shadow-[0_0_0_6px_var(--color-brand-50)]' : 'ring-1 ring-line'}`}
                >
                  <AppearanceThumbnail appearance={option.value} />
                </span>
                <span class={checked ? 'font-semibold' : 'text-ink-soft'}>{option.label}</span>
              </button>
            );
          })}
        </div>
      </div>
      {switches.map((row) => (
        <Row key={row.key} label={row.label} detail={row.detail}>
          <Switch checked={preferences[row.key]} label={row.label} onChange={(on) => set({ [row.key]: on })} />
        </Row>
      ))}
    </>
  );
}

function InstallationRows({ store }: { store: AppStore }) {
  const { catalogue, engine_version } = store.state;
  const modules = new Set(catalogue.map((m) => m.module)).size;
  const examples = catalogue.reduce((sum, m) => sum + m.fixture_count, 0);
  return (
    <>
      <Row label={render_message('settings.installation.engine', 'Engine')}>
        <span class="font-mono">{engine_version ?? '…'}</span>
      </Row>
      <Row label={render_message('settings.installation.methods', 'Methods')}>
        <span>
          {render_message('settings.installation.methods.value', '{methods} in {modules} modules', {
            methods: format_count(catalogue.length),
            modules: format_count(modules),
          })}
        </span>
      </Row>
      <Row
        label={render_message('settings.installation.examples', 'Published examples')}
        detail={render_message('settings.installation.check', 'Check that this computer reproduces every published example.')}
      >
        <span class="font-mono">{format_count(examples)}</span>
        <button type="button" class="btn" onClick={() => store.navigate('validation')}>
          {render_message('settings.installation.open-validation', 'Open Validation')}
        </button>
      </Row>
    </>
  );
}

function AboutRows({ store }: { store: AppStore }) {
  return (
    <>
      <Row label={render_message('settings.about.version', 'Version')}>
        <span class="font-mono">{store.state.engine_version ?? '…'}</span>
      </Row>
      <p class="px-4 py-3 text-[13px] text-ink-soft">
        {render_message(
          'settings.about.not-a-medical-device',
          'Ulvarn is not a medical device: it informs the design of studies, not the care of an identified patient.',
        )}
      </p>
      <LegalTexts />
      <AcknowledgementsCard />
    </>
  );
}

// The groups of the acknowledgements, in their order: what is compiled into
// the program, the user interface's packages, the typefaces.
function group_label(ecosystem: string): string {
  switch (ecosystem) {
    case 'debian':
      return render_message('settings.acknowledgements.debian', 'Libraries compiled into the program');
    case 'npm':
      return render_message('settings.acknowledgements.npm', 'Packages of the user interface');
    default:
      return render_message('settings.acknowledgements.font', 'Typefaces');
  }
}

// Fetched the first time they are shown, kept for the page's life.
let acknowledgements: Promise<Acknowledgements> | null = null;

function AcknowledgementsCard() {
  const [open, setOpen] = useState(false);
  const [answer, setAnswer] = useState<Acknowledgements | null>(null);
  const [error, setError] = useState<string | null>(null);
  useEffect(() => {
    if (!open || answer) return;
    acknowledgements ??= CommandApi.acknowledgements();
    acknowledgements.then(setAnswer, (failure) => {
      acknowledgements = null;
      setError(String(failure));
    });
  }, [open]);
  return (
    <div class="px-4 py-3" data-testid="acknowledgements">
      <div class="flex items-start gap-6">
        <div class="min-w-0 flex-1">
          <div class="font-medium text-ink">{render_message('settings.acknowledgements', 'Acknowledgements')}</div>
          <div class="text-[12px] text-muted">
            {render_message(
              'settings.acknowledgements.explained',
              'Ulvarn is built with open-source software and the Inter and Geist Mono typefaces. Every licence that ships in this build is listed here, with its text.',
            )}
          </div>
        </div>
        <button type="button" class="btn" aria-expanded={open} onClick={() => setOpen(!open)}>
          {open
            ? render_message('settings.acknowledgements.hide', 'Hide the licences')
            : render_message('settings.acknowledgements.show', 'Show the licences')}
        </button>
      </div>
      {open && (
        <div class="mt-3">
          {error !== null ? (
            <p class="text-err-ink">{error}</p>
          ) : answer === null ? (
            <p class="text-muted">{render_message('common.loading', 'Loading…')}</p>
          ) : (
            <AcknowledgementsList answer={answer} />
          )}
        </div>
      )}
    </div>
  );
}

function AcknowledgementsList({ answer }: { answer: Acknowledgements }) {
  return (
    <>
      {answer.note && <p class="mb-3 text-[13px] text-ink-soft">{answer.note}</p>}
      {['debian', 'npm', 'font'].map((ecosystem) => {
        const packages = answer.packages.filter((p) => p.ecosystem === ecosystem);
        if (packages.length === 0) return null;
        return (
          <div key={ecosystem} class="mt-3" data-ecosystem={ecosystem}>
            <h3 class="eyebrow mb-1">
              {group_label(ecosystem)} · {format_count(packages.length)}
            </h3>
            {packages.map((p) => (
              <details key={p.name} class="disclosure border-b border-line-soft py-1.5">
                <summary>
                  <span class="flex min-w-0 flex-1 items-baseline gap-2">
                    <span class="text-ink">{p.name}</span>
                    <span class="font-mono text-[11.5px] text-muted">{p.version}</span>
                    <span class="ml-auto mr-3 font-mono text-[11.5px]">{p.licence}</span>
                  </span>
                </summary>
                {p.repository && <div class="mt-1 font-mono text-[11.5px] text-muted">{p.repository}</div>}
                {p.texts.length === 0 ? (
                  <p class="mt-1 text-[12.5px] text-ink-soft">
                    {render_message(
                      'settings.acknowledgements.no-text',
                      'The package carries no licence file of its own; its licence is the one named.',
                    )}
                  </p>
                ) : (
                  p.texts.map((index) => (
                    <pre key={index} class="selectable mt-2 max-h-64 overflow-auto whitespace-pre-wrap rounded-lg bg-code p-3 font-mono text-[11px]">
                      {answer.texts[index]}
                    </pre>
                  ))
                )}
              </details>
            ))}
          </div>
        );
      })}
    </>
  );
}

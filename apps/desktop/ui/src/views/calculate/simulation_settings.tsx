// The fold under the form with the three settings of a simulated method:
// the replication budget, the Monte Carlo standard error to stop at, and
// the seed. They are kept as typed; the calculation flow reads them.

import type { SimulationLimits } from '../../records/records';
import { type SimulationFields, simulation_problems } from '../../state/calculation_form';
import { render_message } from '../../i18n/messages';
import { format_count, localise_number } from '../../i18n/numbers';

function Setting({
  id,
  label,
  help,
  placeholder,
  value,
  onInput,
  problem,
}: {
  id: string;
  label: string;
  help: string;
  placeholder: string;
  value: string;
  onInput(text: string): void;
  // Why the engine would refuse what is typed, if it would.
  problem?: string | null;
}) {
  return (
    <div class="flex flex-col gap-1">
      <label for={id} class="text-[13px] font-medium">
        {label}
      </label>
      <input
        id={id}
        type="text"
        inputMode="decimal"
        autoComplete="off"
        spellcheck={false}
        class={`tl-input w-full ${problem ? 'tl-invalid' : ''}`}
        placeholder={placeholder}
        value={value}
        aria-invalid={problem ? true : undefined}
        aria-describedby={problem ? `${id}-problem ${id}-help` : `${id}-help`}
        onInput={(event) => onInput(event.currentTarget.value)}
      />
      {problem && (
        <p id={`${id}-problem`} class="text-[12px] text-err-ink" data-testid="simulation-problem">
          {problem}
        </p>
      )}
      <p id={`${id}-help`} class="text-[12px] leading-snug text-muted">
        {help}
      </p>
    </div>
  );
}

// What the engine would refuse of the typed settings, in words.
export function simulation_problem_texts(fields: SimulationFields, limits: SimulationLimits) {
  const problems = simulation_problems(fields, limits);
  return {
    replications: problems.replications
      ? render_message('simulation.settings.replications.invalid', 'A whole number from {min} to {max}.', {
          min: format_count(limits.min_replications),
          max: format_count(limits.max_replications),
        })
      : null,
    target_mc_se: problems.target_mc_se
      ? render_message('simulation.settings.target-mc-se.invalid', 'A number above 0 and below {max}, or blank.', {
          max: localise_number(String(limits.max_target_mc_se)),
        })
      : null,
  };
}

export function SimulationSettings({
  fields,
  limits,
  onChange,
}: {
  fields: SimulationFields;
  limits: SimulationLimits;
  onChange(fields: SimulationFields): void;
}) {
  const problems = simulation_problem_texts(fields, limits);
  return (
    <details class="fold border-t border-line pt-4" data-testid="simulation-settings">
      <summary>{render_message('simulation.settings.title', 'Simulation settings')}</summary>
      <div class="mt-3 flex flex-col gap-4">
        <p class="text-[12.5px] leading-snug text-ink-soft">
          {render_message(
            'simulation.settings.intro',
            'Used by methods whose power is estimated by simulation; a closed-form method ignores them. The seed makes a simulated result reproducible: the same seed and inputs give the same number on every machine.',
          )}
        </p>
        <Setting
          id="simulation-replications"
          label={render_message('simulation.settings.replications.label', 'Replications')}
          help={render_message(
            'simulation.settings.replications.help',
            'The budget for one power estimate. The size search uses a tenth of it per candidate and confirms the answer at the full budget.',
          )}
          placeholder="10000"
          value={fields.replications}
          onInput={(replications) => onChange({ ...fields, replications })}
          problem={problems.replications}
        />
        <Setting
          id="simulation-target-mc-se"
          label={render_message('simulation.settings.target-mc-se.label', 'Target Monte Carlo SE')}
          help={render_message(
            'simulation.settings.target-mc-se.help',
            "Stop early once the estimate's standard error is at or below this; leave blank to run the whole budget.",
          )}
          placeholder={render_message('simulation.settings.target-mc-se.placeholder', 'none')}
          value={fields.target_mc_se}
          onInput={(target_mc_se) => onChange({ ...fields, target_mc_se })}
          problem={problems.target_mc_se}
        />
        <Setting
          id="simulation-seed"
          label={render_message('simulation.settings.seed.label', 'Random seed')}
          help={render_message(
            'simulation.settings.seed.help',
            "A whole number; leave blank for the engine's fixed default, which the result reports.",
          )}
          placeholder={render_message('simulation.settings.seed.placeholder', 'engine default')}
          value={fields.seed}
          onInput={(seed) => onChange({ ...fields, seed })}
        />
      </div>
    </details>
  );
}

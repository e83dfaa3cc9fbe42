import { describe, expect, it } from 'vitest';
import type { DesignCurve } from '../records/records';
import { CURVE, answer_last, deferred, each_test_fresh, fake, opened, result_for, scenario, settle, started } from './flow_fixture';

each_test_fresh();

describe('a restored result', () => {
  it('brings its curve, unless a newer answer reached the sheet first', async () => {
    const store = await started();
    const saved = scenario({
      alpha: { kind: 'real', value: 0.05 },
      power_target: { kind: 'real', value: 0.8 },
      difference: { kind: 'real', value: 0.5 },
    });
    await opened(store, [{ ...saved, result: result_for(saved.request) }]);
    expect(fake.api.designCurve).toHaveBeenCalledTimes(1);
    expect(fake.calls).toHaveLength(0);
    expect(store.state.calculation.curve).toEqual(CURVE);

    // A copy brings the curve too; calculating before it arrives makes it
    // stale.
    const late = deferred<DesignCurve>();
    fake.api.designCurve.mockImplementationOnce(() => late.promise);
    const copy_source = store.state.project.on_screen_id;
    store.add_scenario(copy_source);
    expect(fake.api.designCurve).toHaveBeenCalledTimes(2);
    store.flow.calculate();
    expect(fake.api.cancelCompute).toHaveBeenCalledWith(fake.api.designCurve.mock.calls[1][6]);
    late.resolve({ ...CURVE, operating: { n: 1, value: 0.1 } });
    await settle();
    expect(store.state.calculation.curve).toBeNull();
    await answer_last(70);
    expect(store.state.calculation.curve).toEqual(CURVE);
  });
});

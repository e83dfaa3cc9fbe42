import { describe, expect, it } from 'vitest';
import { NO_ANSWERS, type NavigatorQuestion, choose, current_step, may_leave } from './navigator_answers';

function question(id: string, multiple = false): NavigatorQuestion {
  return { id, prompt: id, help: '', multiple, options: ['a', 'b', 'c'].map((o) => ({ id: o, label: o, detail: '', consequence: '' })) };
}

const questions = ['outcome', 'comparison', 'claim', 'justification'].map((id) => question(id)).concat(question('modifiers', true));
const [outcome, comparison, claim, , modifiers] = questions;

describe('the navigator answers', () => {
  it('take an option, clear an optional one chosen again, and toggle the modifiers', () => {
    let answers = choose(NO_ANSWERS, outcome, 'b');
    expect(choose(answers, outcome, 'b').outcome).toBe('b');
    answers = choose(answers, claim, 'b');
    expect(answers.claim).toBe('b');
    expect(choose(answers, claim, 'b').claim).toBeNull();
    answers = choose(choose(answers, modifiers, 'a'), modifiers, 'c');
    expect(answers.modifiers).toEqual(['a', 'c']);
    expect(choose(answers, modifiers, 'a').modifiers).toEqual(['c']);
  });

  it.each<[string, Partial<typeof NO_ANSWERS>, number | null, number]>([
    ['nothing answered', {}, null, 0],
    ['the outcome', { outcome: 'a' }, null, 1],
    ['the first two', { outcome: 'a', comparison: 'b' }, null, 4],
    ['the comparison alone', { comparison: 'b' }, null, 0],
    ['a move back', { outcome: 'a', comparison: 'b' }, 2, 2],
    ['a move past the end', {}, 9, 4],
  ])('with %s the step is %s', (_, answers, moved, step) => {
    expect(current_step(questions, { ...NO_ANSWERS, ...answers }, moved)).toBe(step);
  });

  it('leaves an optional question unanswered, a required one only answered', () => {
    expect(may_leave(NO_ANSWERS, claim)).toBe(true);
    expect(may_leave(NO_ANSWERS, comparison)).toBe(false);
    expect(may_leave({ ...NO_ANSWERS, comparison: 'a' }, comparison)).toBe(true);
  });
});

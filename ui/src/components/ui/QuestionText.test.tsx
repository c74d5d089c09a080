// @vitest-environment jsdom
import { cleanup, render } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { QuestionText } from './QuestionText';

afterEach(cleanup);

describe('QuestionText', () => {
  it.each([
    ['What is the **plural** of child?', 'What is the <strong>plural</strong> of child?'],
    ['Which word is *not* a plural?', 'Which word is <em>not</em> a plural?'],
    ['Which is ***both***?', 'Which is <em><strong>both</strong></em>?'],
    ['Line one has **bold**\nand line two 2*3.', 'Line one has <strong>bold</strong>\nand line two 2*3.'],
    // Text that looks like markup stays text.
    ['Is <b>this</b> bold & **that**?', 'Is &lt;b&gt;this&lt;/b&gt; bold &amp; <strong>that</strong>?'],
    ['<img src=x onerror=alert(1)> **x**', '&lt;img src=x onerror=alert(1)&gt; <strong>x</strong>'],
  ])('%j is drawn as %j', (text, html) => {
    const { container } = render(<p><QuestionText text={text} /></p>);
    expect(container.firstElementChild!.innerHTML).toBe(html);
  });
});

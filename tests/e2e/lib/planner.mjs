// The lesson planner in the real window, as its tests drive it: opened afresh, its dropdowns, what its form shows.
import { buttonIn, elementIn, saveScreenshot } from './app.mjs';

/** The planner's helpers for the window that `windowOf` gives when they run (a suite opens it before its tests). */
export function plannerIn(windowOf) {
  const element = (body, what) => elementIn(windowOf(), body, what);
  const has = (text) => `document.querySelector('main').innerText.includes(${JSON.stringify(text)})`;
  // Opens a dropdown and chooses one of its options.
  const choose = async (id, label) => {
    const window = windowOf();
    await window.click(await window.find(`#${id}`));
    await window.click(await element(`return [...document.querySelectorAll('[role=listbox] [role=option]')]
      .find((o) => o.textContent.trim() === ${JSON.stringify(label)});`, `the option "${label}"`));
  };
  return {
    choose,
    // A planner opened afresh through Prepare, for the topic in 40 minutes, and the subject and class when given;
    // `before` runs in the page before the planner opens (and starts its reader). Prepare is drawn in between: a
    // planner that had no render to leave would keep its form.
    async fresh({ topic, subject, classLevel }, before = '') {
      const window = windowOf();
      await window.execute(`history.pushState(null, '', '/prepare'); dispatchEvent(new PopStateEvent('popstate'));`);
      await window.waitFor(`return !document.querySelector('#planner-topic') && ${has('AI Lesson Planner')};`, { what: 'Prepare' });
      if (before) await window.execute(before);
      await window.execute(`history.pushState(null, '', '/prepare/lesson-planner'); dispatchEvent(new PopStateEvent('popstate'));`);
      await window.type(await element(`return document.querySelector('#planner-topic');`, 'the planner'), topic);
      await window.click(await window.find('#planner-duration'));
      await window.click(await buttonIn(window, '40 minutes'));
      if (subject) await choose('planner-subject', subject);
      if (classLevel) await choose('planner-class', classLevel);
    },
    // The objectives, the rows (title, minutes, description) and the message the form shows.
    form: () => windowOf().execute(`return {
      objectives: document.querySelector('#planner-objectives').value,
      rows: [...document.querySelectorAll('li[aria-label^="Activity "]')].map((li) =>
        [...li.querySelectorAll('input, textarea')].map((field) => field.value)),
      alert: document.querySelector('[role=alert]')?.textContent ?? null,
    };`),
    // The objectives and the first activities below the page's header, then the last ones and their total.
    async screenshots(name) {
      const window = windowOf();
      await window.execute(`scrollTo({ top: document.querySelector('label[for="planner-objectives"]').getBoundingClientRect().top + scrollY - 90,
        behavior: 'instant' });`);
      await saveScreenshot(window, name);
      await window.execute(`scrollTo({ top: document.body.scrollHeight, behavior: 'instant' });`);
      await saveScreenshot(window, `${name}-total`);
    },
  };
}

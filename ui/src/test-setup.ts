import { configure } from '@testing-library/dom';
import { inject } from 'vitest';

declare module 'vitest' {
  export interface ProvidedContext {
    testTimeLimit: number;
  }
}

// The waits for the page (findBy…, waitFor) end within the test's own time limit rather than after
// their default second, which a loaded machine can overrun; at half of it, so that a state that never
// comes is reported with the page as it stands rather than as a bare time-out.
configure({ asyncUtilTimeout: inject('testTimeLimit') / 2 });
